-- The company's custom forms, which the login checks for every classification
-- that opens one. The demo's "Venda / Concluída" opens form 1, the development
-- platform's form page (tools/dev-web/answer); the program puts the step's id
-- after "step=".

CREATE TABLE IF NOT EXISTS tovi_form_conf (id INT NOT NULL AUTO_INCREMENT PRIMARY KEY)
  ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
ALTER TABLE tovi_form_conf
  ADD COLUMN IF NOT EXISTS active CHAR(1) NOT NULL DEFAULT 'Y',
  ADD COLUMN IF NOT EXISTS descricao VARCHAR(255) NULL,
  ADD COLUMN IF NOT EXISTS url VARCHAR(1024) NULL,
  ADD COLUMN IF NOT EXISTS tovi_call_empresa_conf_id INT NULL;

DELETE FROM tovi_form_conf WHERE id = 1;
INSERT INTO tovi_form_conf (id, active, descricao, url, tovi_call_empresa_conf_id)
VALUES (1, 'Y', 'Pesquisa de venda', 'http://127.0.0.1:55080/forms/venda?step=', 1);

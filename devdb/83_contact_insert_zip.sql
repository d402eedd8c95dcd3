-- What storing a new contact writes besides the columns the views read: the
-- organisation of the agent who added it. And the ZIP codes an address row
-- looks up: active ones that fill a street, and an inactive one that fills
-- nothing.
ALTER TABLE tovi_vcrm_cliente_conf
  ADD COLUMN IF NOT EXISTS sup_tovi_work_colaborador_conf_id INT NULL,
  ADD COLUMN IF NOT EXISTS tovi_work_equipe_conf_id INT NULL,
  ADD COLUMN IF NOT EXISTS tovi_call_operacao_conf_id INT NULL,
  ADD COLUMN IF NOT EXISTS tovi_call_departamento_conf_id INT NULL;

CREATE TABLE IF NOT EXISTS tovi_vcrm_cep_conf (
  id INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  active CHAR(1) NOT NULL DEFAULT 'Y',
  cep VARCHAR(10) NOT NULL,
  tipo_logradouro VARCHAR(30) NULL,
  logradouro VARCHAR(150) NULL,
  completo VARCHAR(150) NULL,
  local VARCHAR(150) NULL,
  bairro VARCHAR(100) NULL,
  cidade VARCHAR(100) NULL,
  cidade_cod VARCHAR(20) NULL,
  uf CHAR(2) NULL,
  estado VARCHAR(60) NULL,
  estado_cod VARCHAR(20) NULL,
  latitude VARCHAR(20) NULL,
  longitude VARCHAR(20) NULL,
  KEY idx_cep (cep, active)
);

DELETE FROM tovi_vcrm_cep_conf WHERE cep IN ('01310100', '50030230', '20040002', '99999999');
INSERT INTO tovi_vcrm_cep_conf (active, cep, tipo_logradouro, logradouro, completo, local, bairro, cidade, cidade_cod,
  uf, estado, estado_cod, latitude, longitude)
VALUES ('Y', '01310100', 'Avenida', 'Paulista', 'de 1 a 610 - lado par', '', 'Bela Vista', 'São Paulo', '3550308',
        'SP', 'São Paulo', '35', '-23.5613', '-46.6565'),
       ('Y', '50030230', 'Rua', 'do Bom Jesus', '', '', 'Recife', 'Recife', '2611606', 'PE', 'Pernambuco', '26',
        '-8.0614', '-34.8710'),
       ('Y', '20040002', 'Rua', 'da Assembleia d''Ouro', '', '', 'Centro', 'Rio de Janeiro', '3304557', 'RJ',
        'Rio de Janeiro', '33', '-22.9035', '-43.1766'),
       ('N', '99999999', 'Rua', 'Desativada', '', '', 'Nenhum', 'Lugar Nenhum', '0', 'XX', 'Nenhum', '0', '0', '0');

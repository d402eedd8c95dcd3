-- What a proposal's save writes besides its main columns: payment, delivery,
-- card, bank and contact-form columns, the three status histories with the
-- allowed transitions, and a trigger that keeps each proposal's current
-- statuses those of its newest history rows. Card number and security code
-- hold what the database enciphered.
ALTER TABLE tovi_vcrm_sales_pedido_ctrl
  ADD COLUMN IF NOT EXISTS hora TIME NULL,
  ADD COLUMN IF NOT EXISTS parcelamento VARCHAR(32) NULL,
  ADD COLUMN IF NOT EXISTS valor_parcela DECIMAL(15,4) NULL,
  ADD COLUMN IF NOT EXISTS coleta_entrega DATE NULL,
  ADD COLUMN IF NOT EXISTS tovi_vcrm_sales_entrega_conf_id INT NULL,
  ADD COLUMN IF NOT EXISTS tovi_vcrm_sales_entrega_status_conf_id INT NULL,
  ADD COLUMN IF NOT EXISTS tovi_vcrm_sales_financeiro_conf_id INT NULL,
  ADD COLUMN IF NOT EXISTS tovi_vcrm_sales_financeiro_status_conf_id INT NULL,
  ADD COLUMN IF NOT EXISTS card_name TEXT NULL,
  ADD COLUMN IF NOT EXISTS card_number VARBINARY(4096) NULL,
  ADD COLUMN IF NOT EXISTS card_cvv VARBINARY(256) NULL,
  ADD COLUMN IF NOT EXISTS card_date VARCHAR(16) NULL,
  ADD COLUMN IF NOT EXISTS card_flag VARCHAR(16) NULL,
  ADD COLUMN IF NOT EXISTS card_flag_text VARCHAR(32) NULL,
  ADD COLUMN IF NOT EXISTS banco_flag VARCHAR(16) NULL,
  ADD COLUMN IF NOT EXISTS banco_agencia VARCHAR(32) NULL,
  ADD COLUMN IF NOT EXISTS banco_agencia_digito VARCHAR(8) NULL,
  ADD COLUMN IF NOT EXISTS banco_conta VARCHAR(32) NULL,
  ADD COLUMN IF NOT EXISTS banco_conta_digito VARCHAR(8) NULL,
  ADD COLUMN IF NOT EXISTS banco_conta_tipo VARCHAR(8) NULL,
  ADD COLUMN IF NOT EXISTS tovi_vcrm_cliente_endereco_conf_id INT NULL,
  ADD COLUMN IF NOT EXISTS tovi_vcrm_cliente_email_conf_id INT NULL,
  ADD COLUMN IF NOT EXISTS tovi_vcrm_cliente_telefone_conf_id INT NULL,
  ADD COLUMN IF NOT EXISTS sup_tovi_work_colaborador_conf_id INT NULL,
  ADD COLUMN IF NOT EXISTS tovi_work_equipe_conf_id INT NULL,
  ADD COLUMN IF NOT EXISTS tovi_call_operacao_conf_id INT NULL,
  ADD COLUMN IF NOT EXISTS tovi_call_departamento_conf_id INT NULL,
  ADD COLUMN IF NOT EXISTS tovi_vcrm_sales_contato_conf_id INT NULL,
  ADD COLUMN IF NOT EXISTS tovi_vcrm_sales_contato_situacao_conf_id INT NULL,
  ADD COLUMN IF NOT EXISTS observacao TEXT NULL,
  ADD COLUMN IF NOT EXISTS carrinho_campo_01 TEXT NULL, ADD COLUMN IF NOT EXISTS carrinho_campo_02 TEXT NULL,
  ADD COLUMN IF NOT EXISTS carrinho_campo_03 TEXT NULL, ADD COLUMN IF NOT EXISTS carrinho_campo_04 TEXT NULL,
  ADD COLUMN IF NOT EXISTS carrinho_campo_05 TEXT NULL, ADD COLUMN IF NOT EXISTS carrinho_campo_06 TEXT NULL,
  ADD COLUMN IF NOT EXISTS carrinho_campo_07 TEXT NULL, ADD COLUMN IF NOT EXISTS carrinho_campo_08 TEXT NULL,
  ADD COLUMN IF NOT EXISTS carrinho_campo_09 TEXT NULL, ADD COLUMN IF NOT EXISTS carrinho_campo_10 TEXT NULL,
  ADD COLUMN IF NOT EXISTS carrinho_campo_11 TEXT NULL, ADD COLUMN IF NOT EXISTS carrinho_campo_12 TEXT NULL,
  ADD COLUMN IF NOT EXISTS carrinho_campo_13 TEXT NULL, ADD COLUMN IF NOT EXISTS carrinho_campo_14 TEXT NULL,
  ADD COLUMN IF NOT EXISTS carrinho_campo_15 TEXT NULL, ADD COLUMN IF NOT EXISTS carrinho_campo_16 TEXT NULL,
  ADD COLUMN IF NOT EXISTS carrinho_campo_17 TEXT NULL, ADD COLUMN IF NOT EXISTS carrinho_campo_18 TEXT NULL,
  ADD COLUMN IF NOT EXISTS carrinho_campo_19 TEXT NULL, ADD COLUMN IF NOT EXISTS carrinho_campo_20 TEXT NULL;
-- The external code and the description take what the agent typed, however long.
ALTER TABLE tovi_vcrm_sales_pedido_ctrl MODIFY COLUMN codigo_externo TEXT NULL, MODIFY COLUMN descricao TEXT NULL;

-- Delivery and payment statuses, and the steps each status allows.
CREATE TABLE IF NOT EXISTS tovi_vcrm_sales_entrega_status_conf (
  id INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  active CHAR(1) NOT NULL DEFAULT 'Y',
  descricao VARCHAR(255) NULL
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
CREATE TABLE IF NOT EXISTS tovi_vcrm_sales_financeiro_status_conf LIKE tovi_vcrm_sales_entrega_status_conf;

CREATE TABLE IF NOT EXISTS tovi_vcrm_sales_pedido_status_has_status (
  id INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  active CHAR(1) NOT NULL DEFAULT 'Y',
  tovi_vcrm_sales_pedido_status_conf_id INT NOT NULL,
  status_id INT NOT NULL,
  tipo VARCHAR(64) NULL
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
CREATE TABLE IF NOT EXISTS tovi_vcrm_sales_entrega_status_has_status (
  id INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  active CHAR(1) NOT NULL DEFAULT 'Y',
  tovi_vcrm_sales_entrega_status_conf_id INT NOT NULL,
  status_id INT NOT NULL
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
CREATE TABLE IF NOT EXISTS tovi_vcrm_sales_financeiro_status_has_status LIKE tovi_vcrm_sales_entrega_status_has_status;
ALTER TABLE tovi_vcrm_sales_financeiro_status_has_status
  CHANGE COLUMN IF EXISTS tovi_vcrm_sales_entrega_status_conf_id tovi_vcrm_sales_financeiro_status_conf_id INT NOT NULL;

-- The three histories: one row per change, the status before ("a_") and after ("n_").
CREATE TABLE IF NOT EXISTS tovi_vcrm_sales_pedido_status_hist (
  id INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  active CHAR(1) NOT NULL DEFAULT 'Y',
  datahora DATETIME NULL,
  data DATE NULL,
  hora TIME NULL,
  observacao TEXT NULL,
  a_tovi_vcrm_sales_pedido_status_conf_id INT NULL,
  n_tovi_vcrm_sales_pedido_status_conf_id INT NULL,
  tovi_vcrm_sales_pedido_ctrl_id INT NOT NULL,
  tovi_work_colaborador_conf_id VARCHAR(32) NULL,
  sup_tovi_work_colaborador_conf_id INT NULL,
  tovi_work_equipe_conf_id INT NULL,
  tovi_call_operacao_conf_id INT NULL,
  tovi_call_departamento_conf_id INT NULL,
  tovi_call_empresa_conf_id INT NULL,
  vencimento DATE NULL,
  INDEX ix_order_status_hist (tovi_vcrm_sales_pedido_ctrl_id)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
CREATE TABLE IF NOT EXISTS tovi_vcrm_sales_entrega_status_hist LIKE tovi_vcrm_sales_pedido_status_hist;
ALTER TABLE tovi_vcrm_sales_entrega_status_hist
  CHANGE COLUMN IF EXISTS a_tovi_vcrm_sales_pedido_status_conf_id a_tovi_vcrm_sales_entrega_status_conf_id INT NULL,
  CHANGE COLUMN IF EXISTS n_tovi_vcrm_sales_pedido_status_conf_id n_tovi_vcrm_sales_entrega_status_conf_id INT NULL;
CREATE TABLE IF NOT EXISTS tovi_vcrm_sales_financeiro_status_hist LIKE tovi_vcrm_sales_pedido_status_hist;
ALTER TABLE tovi_vcrm_sales_financeiro_status_hist
  CHANGE COLUMN IF EXISTS a_tovi_vcrm_sales_pedido_status_conf_id a_tovi_vcrm_sales_financeiro_status_conf_id INT NULL,
  CHANGE COLUMN IF EXISTS n_tovi_vcrm_sales_pedido_status_conf_id n_tovi_vcrm_sales_financeiro_status_conf_id INT NULL;

-- A stored history row moves its proposal to the row's new status.
DROP TRIGGER IF EXISTS trg_pedido_status_hist_current;
CREATE TRIGGER trg_pedido_status_hist_current AFTER INSERT ON tovi_vcrm_sales_pedido_status_hist FOR EACH ROW
  UPDATE tovi_vcrm_sales_pedido_ctrl SET tovi_vcrm_sales_pedido_status_conf_id = NEW.n_tovi_vcrm_sales_pedido_status_conf_id
  WHERE id = NEW.tovi_vcrm_sales_pedido_ctrl_id;
DROP TRIGGER IF EXISTS trg_entrega_status_hist_current;
CREATE TRIGGER trg_entrega_status_hist_current AFTER INSERT ON tovi_vcrm_sales_entrega_status_hist FOR EACH ROW
  UPDATE tovi_vcrm_sales_pedido_ctrl SET tovi_vcrm_sales_entrega_status_conf_id = NEW.n_tovi_vcrm_sales_entrega_status_conf_id
  WHERE id = NEW.tovi_vcrm_sales_pedido_ctrl_id;
DROP TRIGGER IF EXISTS trg_financeiro_status_hist_current;
CREATE TRIGGER trg_financeiro_status_hist_current AFTER INSERT ON tovi_vcrm_sales_financeiro_status_hist FOR EACH ROW
  UPDATE tovi_vcrm_sales_pedido_ctrl
  SET tovi_vcrm_sales_financeiro_status_conf_id = NEW.n_tovi_vcrm_sales_financeiro_status_conf_id
  WHERE id = NEW.tovi_vcrm_sales_pedido_ctrl_id;

DELETE FROM tovi_vcrm_sales_entrega_status_conf WHERE id IN (1, 2, 3);
INSERT INTO tovi_vcrm_sales_entrega_status_conf (id, active, descricao)
VALUES (1, 'Y', 'Aguardando envio'), (2, 'Y', 'Aguardando retirada'), (3, 'Y', 'Entregue');
DELETE FROM tovi_vcrm_sales_financeiro_status_conf WHERE id IN (1, 2, 3);
INSERT INTO tovi_vcrm_sales_financeiro_status_conf (id, active, descricao)
VALUES (1, 'Y', 'Aguardando pagamento'), (2, 'Y', 'Pago'), (3, 'Y', 'Estornado');
DELETE FROM tovi_vcrm_sales_pedido_status_has_status WHERE id IN (1, 2);
INSERT INTO tovi_vcrm_sales_pedido_status_has_status (id, active, tovi_vcrm_sales_pedido_status_conf_id, status_id, tipo)
VALUES (1, 'Y', 1, 2, 'Fechamento'), (2, 'Y', 1, 3, 'Fechamento');
DELETE FROM tovi_vcrm_sales_entrega_status_has_status WHERE id IN (1, 2);
INSERT INTO tovi_vcrm_sales_entrega_status_has_status (id, active, tovi_vcrm_sales_entrega_status_conf_id, status_id)
VALUES (1, 'Y', 1, 3), (2, 'Y', 2, 3);
DELETE FROM tovi_vcrm_sales_financeiro_status_has_status WHERE id IN (1, 2);
INSERT INTO tovi_vcrm_sales_financeiro_status_has_status (id, active, tovi_vcrm_sales_financeiro_status_conf_id, status_id)
VALUES (1, 'Y', 1, 2), (2, 'Y', 2, 3);

-- The demo payment forms as the proposal view reads them: kind 2 a card,
-- 5 a bank account, any other kind asks nothing; due dates "NENHUM",
-- "CALENDARIO" (a typed date) or "COMBOBOX" (days from today).
UPDATE tovi_vcrm_sales_financeiro_conf SET tipo = '2', vencimentos_tipo = 'CALENDARIO' WHERE id = 1;
UPDATE tovi_vcrm_sales_financeiro_conf
SET descricao = 'Débito em conta', tipo = '5', vencimentos_tipo = 'COMBOBOX', vencimentos = '5;10;15' WHERE id = 2;
UPDATE tovi_vcrm_sales_conf SET carrinho_produto_situacao_act = 'N' WHERE id = 2;

-- A third product on sale.
DELETE FROM tovi_vcrm_sales_produto_conf WHERE id = 4;
INSERT INTO tovi_vcrm_sales_produto_conf (id, active, codigo, descricao, valor_venda)
VALUES (4, 'Y', 'CH-01', 'Chip pré-pago', 15.33);
DELETE FROM tovi_vcrm_sales_produto_has_categoria WHERE id = 5;
INSERT INTO tovi_vcrm_sales_produto_has_categoria (id, active, tovi_vcrm_sales_produto_conf_id,
  tovi_vcrm_sales_produto_categoria_conf_id) VALUES (5, 'Y', 4, 2);

-- Tables and demo rows of the first login of the day, the shared agendas, the
-- contact field rules, the CRM parameter lists and the sales configuration
-- lists. The demo agent agente1 (id 2, team 1, company 1) finds every list
-- non-empty; a few inactive rows show what the filters leave out. Ids below
-- 1000 belong to the demo.

-- First login of the day: the login moment of each session.
ALTER TABLE tovi_rept_work_colaborador_login_consolidado_hist ADD COLUMN IF NOT EXISTS login DATETIME NULL;
CREATE INDEX IF NOT EXISTS ix_agent_login ON tovi_rept_work_colaborador_login_consolidado_hist
  (tovi_work_colaborador_conf_id, login);

-- Proposals are switched on for the demo team.
UPDATE tovi_work_equipe_conf SET propostas_act = 'Y' WHERE id = 1;

-- Shared agendas: tovi_work_colaborador_conf_id sees the agenda of colaborador_conf_id.
CREATE TABLE IF NOT EXISTS tovi_work_colaborador_compromisso_has_colaborador (
  id INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  active CHAR(1) NOT NULL DEFAULT 'Y',
  tovi_work_colaborador_conf_id INT NOT NULL,
  colaborador_conf_id INT NOT NULL,
  visualizar CHAR(1) NOT NULL DEFAULT 'Y',
  inserir CHAR(1) NOT NULL DEFAULT 'N',
  editar CHAR(1) NOT NULL DEFAULT 'N',
  colorR INT NULL,
  colorG INT NULL,
  colorB INT NULL,
  habilitado CHAR(1) NOT NULL DEFAULT 'Y',
  KEY ix_viewer (tovi_work_colaborador_conf_id)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- Rules for the optional contact fields, by field name.
CREATE TABLE IF NOT EXISTS tovi_vcrm_ctrl (
  id INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  active CHAR(1) NULL,
  campo VARCHAR(255) NULL,
  obrigatorio CHAR(1) NULL,
  readonly CHAR(1) NULL,
  tovi_call_empresa_conf_id INT NOT NULL,
  KEY ix_company (tovi_call_empresa_conf_id)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- The six CRM parameter lists share one shape.
CREATE TABLE IF NOT EXISTS tovi_vcrm_param_endereco_conf (
  id INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  active CHAR(1) NOT NULL DEFAULT 'Y',
  descricao VARCHAR(255) NULL,
  tovi_call_empresa_conf_id INT NOT NULL
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
CREATE TABLE IF NOT EXISTS tovi_vcrm_param_telefone_conf LIKE tovi_vcrm_param_endereco_conf;
CREATE TABLE IF NOT EXISTS tovi_vcrm_param_eletronico_conf LIKE tovi_vcrm_param_endereco_conf;
CREATE TABLE IF NOT EXISTS tovi_vcrm_param_cliente_tratamento_conf LIKE tovi_vcrm_param_endereco_conf;
CREATE TABLE IF NOT EXISTS tovi_vcrm_param_cliente_profissao_conf LIKE tovi_vcrm_param_endereco_conf;
CREATE TABLE IF NOT EXISTS tovi_vcrm_param_cliente_empresa_conf LIKE tovi_vcrm_param_endereco_conf;

-- Sales: order statuses of the company.
CREATE TABLE IF NOT EXISTS tovi_vcrm_sales_pedido_status_conf (
  id INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  active CHAR(1) NOT NULL DEFAULT 'Y',
  descricao VARCHAR(255) NULL,
  validade INT NOT NULL DEFAULT 0,
  workflow_act CHAR(1) NOT NULL DEFAULT 'N',
  webhook_act CHAR(1) NOT NULL DEFAULT 'N',
  categoria_code INT NULL,
  tovi_call_empresa_conf_id INT NOT NULL,
  tovi_pabx_serv_fila_universal_ctr_id INT NULL,
  tovi_kytagent_webhook_conf_id INT NULL
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- Sales configurations and the teams that use them.
CREATE TABLE IF NOT EXISTS tovi_vcrm_sales_conf (
  id INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  active CHAR(1) NOT NULL DEFAULT 'Y',
  descricao VARCHAR(255) NULL,
  carrinho_qtd_act CHAR(1) NOT NULL DEFAULT 'N',
  carrinho_valor_act CHAR(1) NOT NULL DEFAULT 'N',
  carrinho_campos_act CHAR(1) NOT NULL DEFAULT 'N',
  carrinho_entrega_act CHAR(1) NOT NULL DEFAULT 'N',
  carrinho_financeiro_act CHAR(1) NOT NULL DEFAULT 'N',
  carrinho_financeiro_datebook_act CHAR(1) NOT NULL DEFAULT 'N',
  carrinho_financeiro_datebook_tipo VARCHAR(32) NULL,
  carrinho_financeiro_datebook_intervalo_tmp TIME NULL,
  tovi_call_empresa_calendario_datebook_conf_id INT NULL,
  tovi_vcrm_sales_pedido_status_conf_id INT NULL,
  carrinho_produto_situacao_act VARCHAR(16) NULL,
  carrinho_contato_act CHAR(1) NOT NULL DEFAULT 'N',
  carrinho_entrega_coleta_act CHAR(1) NOT NULL DEFAULT 'N',
  carrinho_campo_01 VARCHAR(255) NULL, carrinho_campo_02 VARCHAR(255) NULL, carrinho_campo_03 VARCHAR(255) NULL,
  carrinho_campo_04 VARCHAR(255) NULL, carrinho_campo_05 VARCHAR(255) NULL, carrinho_campo_06 VARCHAR(255) NULL,
  carrinho_campo_07 VARCHAR(255) NULL, carrinho_campo_08 VARCHAR(255) NULL, carrinho_campo_09 VARCHAR(255) NULL,
  carrinho_campo_10 VARCHAR(255) NULL, carrinho_campo_11 VARCHAR(255) NULL, carrinho_campo_12 VARCHAR(255) NULL,
  carrinho_campo_13 VARCHAR(255) NULL, carrinho_campo_14 VARCHAR(255) NULL, carrinho_campo_15 VARCHAR(255) NULL,
  carrinho_campo_16 VARCHAR(255) NULL, carrinho_campo_17 VARCHAR(255) NULL, carrinho_campo_18 VARCHAR(255) NULL,
  carrinho_campo_19 VARCHAR(255) NULL, carrinho_campo_20 VARCHAR(255) NULL,
  financeiro_card_crypt_act CHAR(1) NOT NULL DEFAULT 'N',
  financeiro_car_crypt_key VARCHAR(255) NULL
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE IF NOT EXISTS tovi_work_equipe_has_vcrm_sales (
  id INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  active CHAR(1) NOT NULL DEFAULT 'Y',
  tovi_work_equipe_conf_id INT NOT NULL,
  tovi_vcrm_sales_conf_id INT NOT NULL
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- Delivery forms.
CREATE TABLE IF NOT EXISTS tovi_vcrm_sales_entrega_conf (
  id INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  active CHAR(1) NOT NULL DEFAULT 'Y',
  descricao VARCHAR(255) NULL,
  tovi_vcrm_sales_entrega_status_conf_id INT NULL
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE IF NOT EXISTS tovi_vcrm_sales_has_entrega (
  id INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  active CHAR(1) NOT NULL DEFAULT 'Y',
  tovi_vcrm_sales_conf_id INT NOT NULL,
  tovi_vcrm_sales_entrega_conf_id INT NOT NULL
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- Payment forms, with the card brands and banks they accept.
CREATE TABLE IF NOT EXISTS tovi_vcrm_sales_financeiro_conf (
  id INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  active CHAR(1) NOT NULL DEFAULT 'Y',
  descricao VARCHAR(255) NULL,
  parcelamento_tipo VARCHAR(32) NULL,
  parcelamento INT NULL,
  vencimentos_tipo VARCHAR(32) NULL,
  vencimentos VARCHAR(255) NULL,
  tovi_vcrm_sales_financeiro_status_conf_id INT NULL,
  tipo VARCHAR(32) NULL,
  card_name_act CHAR(1) NOT NULL DEFAULT 'N',
  card_number_act CHAR(1) NOT NULL DEFAULT 'N',
  card_cvv_act CHAR(1) NOT NULL DEFAULT 'N',
  card_date_act CHAR(1) NOT NULL DEFAULT 'N',
  card_flag_act CHAR(1) NOT NULL DEFAULT 'N',
  tovi_call_empresa_conf_id INT NOT NULL
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE IF NOT EXISTS tovi_vcrm_sales_has_financeiro (
  id INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  active CHAR(1) NOT NULL DEFAULT 'Y',
  tovi_vcrm_sales_conf_id INT NOT NULL,
  tovi_vcrm_sales_financeiro_conf_id INT NOT NULL
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE IF NOT EXISTS tovi_vcrm_param_financeiro_cartoes_conf (
  id INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  active CHAR(1) NOT NULL DEFAULT 'Y',
  descricao VARCHAR(255) NULL,
  tovi_call_empresa_conf_id INT NOT NULL
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
CREATE TABLE IF NOT EXISTS tovi_vcrm_param_financeiro_bancos_conf LIKE tovi_vcrm_param_financeiro_cartoes_conf;

CREATE TABLE IF NOT EXISTS tovi_vcrm_sales_financeiro_has_cartoes (
  id INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  active CHAR(1) NOT NULL DEFAULT 'Y',
  tovi_vcrm_sales_financeiro_conf_id INT NOT NULL,
  tovi_vcrm_param_financeiro_cartoes_conf_id INT NOT NULL
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE IF NOT EXISTS tovi_vcrm_sales_financeiro_has_bancos (
  id INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  active CHAR(1) NOT NULL DEFAULT 'Y',
  tovi_vcrm_sales_financeiro_conf_id INT NOT NULL,
  tovi_vcrm_param_financeiro_bancos_conf_id INT NOT NULL
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- Statuses a sales configuration uses, and those it blacklists.
CREATE TABLE IF NOT EXISTS tovi_vcrm_sales_has_pedido_status (
  id INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  active CHAR(1) NOT NULL DEFAULT 'Y',
  tovi_vcrm_sales_conf_id INT NOT NULL,
  tovi_vcrm_sales_pedido_status_conf_id INT NOT NULL
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
CREATE TABLE IF NOT EXISTS tovi_vcrm_sales_has_pedido_status_blacklist LIKE tovi_vcrm_sales_has_pedido_status;

-- Product categories, products and product states.
CREATE TABLE IF NOT EXISTS tovi_vcrm_sales_produto_categoria_conf (
  id INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  active CHAR(1) NOT NULL DEFAULT 'Y',
  descricao VARCHAR(255) NULL
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE IF NOT EXISTS tovi_vcrm_sales_has_produto_categoria (
  id INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  active CHAR(1) NOT NULL DEFAULT 'Y',
  tovi_vcrm_sales_conf_id INT NOT NULL,
  tovi_vcrm_sales_produto_categoria_conf_id INT NOT NULL
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE IF NOT EXISTS tovi_vcrm_sales_produto_conf (
  id INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  active CHAR(1) NOT NULL DEFAULT 'Y',
  codigo VARCHAR(64) NULL,
  descricao VARCHAR(255) NULL,
  valor_venda DECIMAL(12,2) NULL
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE IF NOT EXISTS tovi_vcrm_sales_produto_has_categoria (
  id INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  active CHAR(1) NOT NULL DEFAULT 'Y',
  tovi_vcrm_sales_produto_conf_id INT NOT NULL,
  tovi_vcrm_sales_produto_categoria_conf_id INT NOT NULL
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE IF NOT EXISTS tovi_vcrm_sales_produto_situacao_conf LIKE tovi_vcrm_sales_produto_categoria_conf;

CREATE TABLE IF NOT EXISTS tovi_vcrm_sales_has_produto_situacao (
  id INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  active CHAR(1) NOT NULL DEFAULT 'Y',
  tovi_vcrm_sales_conf_id INT NOT NULL,
  tovi_vcrm_sales_produto_situacao_conf_id INT NOT NULL
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- Contact forms and their situations.
CREATE TABLE IF NOT EXISTS tovi_vcrm_sales_contato_conf LIKE tovi_vcrm_sales_produto_categoria_conf;
CREATE TABLE IF NOT EXISTS tovi_vcrm_sales_contato_situacao_conf LIKE tovi_vcrm_sales_produto_categoria_conf;

CREATE TABLE IF NOT EXISTS tovi_vcrm_sales_contato_has_situacao (
  id INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  active CHAR(1) NOT NULL DEFAULT 'Y',
  tovi_vcrm_sales_contato_conf_id INT NOT NULL,
  tovi_vcrm_sales_contato_situacao_conf_id INT NOT NULL
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE IF NOT EXISTS tovi_vcrm_sales_has_contato (
  id INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  active CHAR(1) NOT NULL DEFAULT 'Y',
  tovi_vcrm_sales_conf_id INT NOT NULL,
  tovi_vcrm_sales_contato_conf_id INT NOT NULL
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- ---------------------------------------------------------------------------
-- Demo rows.

-- agente1 logged in yesterday and the day before (sessions closed); today's
-- first login is the demo run's own, so the day's maximum work time counts
-- from it.
DELETE FROM tovi_rept_work_colaborador_login_consolidado_hist WHERE id IN (1, 2);
INSERT INTO tovi_rept_work_colaborador_login_consolidado_hist (id, tovi_work_colaborador_conf_id, data, active, login)
VALUES (1, 2, CURDATE() - INTERVAL 1 DAY, 'N', CONCAT(CURDATE() - INTERVAL 1 DAY, ' 07:58:00')),
       (2, 2, CURDATE() - INTERVAL 2 DAY, 'N', CONCAT(CURDATE() - INTERVAL 2 DAY, ' 08:01:00'));

-- agente1 sees the supervisor's and agente2's agendas; the novice's share is switched off.
DELETE FROM tovi_work_colaborador_compromisso_has_colaborador WHERE id IN (1, 2, 3);
INSERT INTO tovi_work_colaborador_compromisso_has_colaborador (id, active, tovi_work_colaborador_conf_id,
  colaborador_conf_id, visualizar, inserir, editar, colorR, colorG, colorB, habilitado)
VALUES (1, 'Y', 2, 1, 'Y', 'Y', 'N', 200, 40, 40, 'Y'),
       (2, 'Y', 2, 3, 'Y', 'N', 'N', 40, 120, 200, 'N'),
       (3, 'N', 2, 4, 'Y', 'Y', 'Y', 0, 0, 0, 'Y');

DELETE FROM tovi_vcrm_ctrl WHERE id IN (1, 2, 3);
INSERT INTO tovi_vcrm_ctrl (id, active, campo, obrigatorio, readonly, tovi_call_empresa_conf_id)
VALUES (1, 'Y', 'apelido', 'N', 'N', 1), (2, 'N', 'pf_renda', 'N', 'N', 1), (3, 'Y', 'codigoext', 'Y', 'Y', 1);

DELETE FROM tovi_vcrm_param_endereco_conf WHERE id IN (1, 2, 3);
INSERT INTO tovi_vcrm_param_endereco_conf (id, active, descricao, tovi_call_empresa_conf_id)
VALUES (1, 'Y', 'Residencial', 1), (2, 'Y', 'Comercial', 1), (3, 'N', 'Antigo', 1);
DELETE FROM tovi_vcrm_param_telefone_conf WHERE id IN (1, 2);
INSERT INTO tovi_vcrm_param_telefone_conf (id, active, descricao, tovi_call_empresa_conf_id)
VALUES (1, 'Y', 'Celular', 1), (2, 'Y', 'Fixo', 1);
-- E-mail kinds start at 3: the kinds 0 to 2 of a contact's internet rows are
-- its web site, Facebook and LinkedIn.
DELETE FROM tovi_vcrm_param_eletronico_conf WHERE id IN (1, 2, 3, 4);
INSERT INTO tovi_vcrm_param_eletronico_conf (id, active, descricao, tovi_call_empresa_conf_id)
VALUES (3, 'Y', 'Pessoal', 1), (4, 'Y', 'Trabalho', 1);
DELETE FROM tovi_vcrm_param_cliente_tratamento_conf WHERE id IN (1, 2);
INSERT INTO tovi_vcrm_param_cliente_tratamento_conf (id, active, descricao, tovi_call_empresa_conf_id)
VALUES (1, 'Y', 'Senhor', 1), (2, 'Y', 'Senhora', 1);
DELETE FROM tovi_vcrm_param_cliente_profissao_conf WHERE id IN (1, 2);
INSERT INTO tovi_vcrm_param_cliente_profissao_conf (id, active, descricao, tovi_call_empresa_conf_id)
VALUES (1, 'Y', 'Engenheira', 1), (2, 'Y', 'Professor', 1);
DELETE FROM tovi_vcrm_param_cliente_empresa_conf WHERE id IN (1, 2);
INSERT INTO tovi_vcrm_param_cliente_empresa_conf (id, active, descricao, tovi_call_empresa_conf_id)
VALUES (1, 'Y', 'LTDA', 1), (2, 'Y', 'MEI', 1);

-- Order statuses: a new proposal starts "Em negociação", valid 30 days.
DELETE FROM tovi_vcrm_sales_pedido_status_conf WHERE id IN (1, 2, 3, 4);
INSERT INTO tovi_vcrm_sales_pedido_status_conf (id, active, descricao, validade, workflow_act, webhook_act, categoria_code,
  tovi_call_empresa_conf_id, tovi_pabx_serv_fila_universal_ctr_id, tovi_kytagent_webhook_conf_id)
VALUES (1, 'Y', 'Em negociação &#45; aberta', 30, 'Y', 'N', 1, 1, 1, NULL),
       (2, 'Y', 'Ganha', 0, 'Y', 'Y', 4, 1, NULL, NULL),
       (3, 'Y', 'Perdida', 0, 'Y', 'N', 3, 1, NULL, NULL),
       (4, 'N', 'Suspensa', 10, 'N', 'N', 2, 1, NULL, NULL);

-- The demo card key is a development value; a real platform sets its own.
DELETE FROM tovi_vcrm_sales_conf WHERE id IN (1, 2);
INSERT INTO tovi_vcrm_sales_conf (id, active, descricao, carrinho_qtd_act, carrinho_valor_act, carrinho_campos_act,
  carrinho_entrega_act, carrinho_financeiro_act, carrinho_financeiro_datebook_act, carrinho_financeiro_datebook_tipo,
  carrinho_financeiro_datebook_intervalo_tmp, tovi_call_empresa_calendario_datebook_conf_id,
  tovi_vcrm_sales_pedido_status_conf_id, carrinho_produto_situacao_act, carrinho_contato_act,
  carrinho_entrega_coleta_act, carrinho_campo_01, carrinho_campo_02, carrinho_campo_20, financeiro_card_crypt_act,
  financeiro_car_crypt_key)
VALUES (1, 'Y', 'Vendas Demo', 'Y', 'Y', 'Y', 'Y', 'Y', 'Y', 'CALL', '01:30:00', 1, 1, 'BOTH', 'Y', 'N',
        'Pedido interno', 'Vendedor', 'Observa&#231;&#245;es', 'Y', 'demo-card-key-7f3a91'),
       (2, 'N', 'Vendas Antiga', 'N', 'N', 'N', 'N', 'N', 'N', NULL, NULL, NULL, 3, 'NONE', 'N', 'N',
        NULL, NULL, NULL, 'N', NULL);
DELETE FROM tovi_work_equipe_has_vcrm_sales WHERE id IN (1, 2);
INSERT INTO tovi_work_equipe_has_vcrm_sales (id, active, tovi_work_equipe_conf_id, tovi_vcrm_sales_conf_id)
VALUES (1, 'Y', 1, 1), (2, 'Y', 1, 2);

DELETE FROM tovi_vcrm_sales_entrega_conf WHERE id IN (1, 2);
INSERT INTO tovi_vcrm_sales_entrega_conf (id, active, descricao, tovi_vcrm_sales_entrega_status_conf_id)
VALUES (1, 'Y', 'Transportadora', 1), (2, 'Y', 'Retirada na loja', 2);
DELETE FROM tovi_vcrm_sales_has_entrega WHERE id IN (1, 2);
INSERT INTO tovi_vcrm_sales_has_entrega (id, active, tovi_vcrm_sales_conf_id, tovi_vcrm_sales_entrega_conf_id)
VALUES (1, 'Y', 1, 1), (2, 'Y', 1, 2);

DELETE FROM tovi_vcrm_sales_financeiro_conf WHERE id IN (1, 2);
INSERT INTO tovi_vcrm_sales_financeiro_conf (id, active, descricao, parcelamento_tipo, parcelamento, vencimentos_tipo,
  vencimentos, tovi_vcrm_sales_financeiro_status_conf_id, tipo, card_name_act, card_number_act, card_cvv_act,
  card_date_act, card_flag_act, tovi_call_empresa_conf_id)
VALUES (1, 'Y', 'Cartão de crédito', 'FIXO', 12, 'DIAS', '30', 1, 'CARTAO', 'Y', 'Y', 'Y', 'Y', 'Y', 1),
       (2, 'Y', 'Boleto', 'FIXO', 1, 'DIAS', '5', 1, 'BOLETO', 'N', 'N', 'N', 'N', 'N', 1);
DELETE FROM tovi_vcrm_sales_has_financeiro WHERE id IN (1, 2);
INSERT INTO tovi_vcrm_sales_has_financeiro (id, active, tovi_vcrm_sales_conf_id, tovi_vcrm_sales_financeiro_conf_id)
VALUES (1, 'Y', 1, 1), (2, 'Y', 1, 2);

DELETE FROM tovi_vcrm_param_financeiro_cartoes_conf WHERE id IN (1, 2);
INSERT INTO tovi_vcrm_param_financeiro_cartoes_conf (id, active, descricao, tovi_call_empresa_conf_id)
VALUES (1, 'Y', 'Visa', 1), (2, 'Y', 'Mastercard', 1);
DELETE FROM tovi_vcrm_sales_financeiro_has_cartoes WHERE id IN (1, 2);
INSERT INTO tovi_vcrm_sales_financeiro_has_cartoes (id, active, tovi_vcrm_sales_financeiro_conf_id,
  tovi_vcrm_param_financeiro_cartoes_conf_id) VALUES (1, 'Y', 1, 1), (2, 'Y', 1, 2);
DELETE FROM tovi_vcrm_param_financeiro_bancos_conf WHERE id IN (1, 2);
INSERT INTO tovi_vcrm_param_financeiro_bancos_conf (id, active, descricao, tovi_call_empresa_conf_id)
VALUES (1, 'Y', 'Banco Demo', 1), (2, 'Y', 'Banco Central Demo', 1);
DELETE FROM tovi_vcrm_sales_financeiro_has_bancos WHERE id IN (1, 2);
INSERT INTO tovi_vcrm_sales_financeiro_has_bancos (id, active, tovi_vcrm_sales_financeiro_conf_id,
  tovi_vcrm_param_financeiro_bancos_conf_id) VALUES (1, 'Y', 2, 1), (2, 'Y', 2, 2);

DELETE FROM tovi_vcrm_sales_has_pedido_status WHERE id IN (1, 2, 3);
INSERT INTO tovi_vcrm_sales_has_pedido_status (id, active, tovi_vcrm_sales_conf_id, tovi_vcrm_sales_pedido_status_conf_id)
VALUES (1, 'Y', 1, 1), (2, 'Y', 1, 2), (3, 'Y', 1, 3);
DELETE FROM tovi_vcrm_sales_has_pedido_status_blacklist WHERE id = 1;
INSERT INTO tovi_vcrm_sales_has_pedido_status_blacklist (id, active, tovi_vcrm_sales_conf_id,
  tovi_vcrm_sales_pedido_status_conf_id) VALUES (1, 'Y', 1, 3);

DELETE FROM tovi_vcrm_sales_produto_categoria_conf WHERE id IN (1, 2);
INSERT INTO tovi_vcrm_sales_produto_categoria_conf (id, active, descricao) VALUES (1, 'Y', 'Planos'), (2, 'Y', 'Acessórios');
DELETE FROM tovi_vcrm_sales_has_produto_categoria WHERE id IN (1, 2);
INSERT INTO tovi_vcrm_sales_has_produto_categoria (id, active, tovi_vcrm_sales_conf_id,
  tovi_vcrm_sales_produto_categoria_conf_id) VALUES (1, 'Y', 1, 1), (2, 'Y', 1, 2);
DELETE FROM tovi_vcrm_sales_produto_conf WHERE id IN (1, 2, 3);
INSERT INTO tovi_vcrm_sales_produto_conf (id, active, codigo, descricao, valor_venda)
VALUES (1, 'Y', 'PL-100', 'Plano 100 &#38; mais', 99.90), (2, 'Y', 'AC-01', 'Fone de ouvido', 49.50),
       (3, 'N', 'PL-OLD', 'Plano antigo', 10.00);
DELETE FROM tovi_vcrm_sales_produto_has_categoria WHERE id IN (1, 2, 3, 4);
INSERT INTO tovi_vcrm_sales_produto_has_categoria (id, active, tovi_vcrm_sales_produto_conf_id,
  tovi_vcrm_sales_produto_categoria_conf_id) VALUES (1, 'Y', 1, 1), (2, 'Y', 2, 2), (3, 'Y', 2, 1), (4, 'Y', 3, 1);

DELETE FROM tovi_vcrm_sales_produto_situacao_conf WHERE id IN (1, 2);
INSERT INTO tovi_vcrm_sales_produto_situacao_conf (id, active, descricao) VALUES (1, 'Y', 'Novo'), (2, 'Y', 'Usado');
DELETE FROM tovi_vcrm_sales_has_produto_situacao WHERE id IN (1, 2);
INSERT INTO tovi_vcrm_sales_has_produto_situacao (id, active, tovi_vcrm_sales_conf_id,
  tovi_vcrm_sales_produto_situacao_conf_id) VALUES (1, 'Y', 1, 1), (2, 'Y', 1, 2);

DELETE FROM tovi_vcrm_sales_contato_conf WHERE id = 1;
INSERT INTO tovi_vcrm_sales_contato_conf (id, active, descricao) VALUES (1, 'Y', 'Telefone');
DELETE FROM tovi_vcrm_sales_contato_situacao_conf WHERE id IN (1, 2);
INSERT INTO tovi_vcrm_sales_contato_situacao_conf (id, active, descricao)
VALUES (1, 'Y', 'Atendeu'), (2, 'Y', 'Não atendeu');
DELETE FROM tovi_vcrm_sales_contato_has_situacao WHERE id IN (1, 2);
INSERT INTO tovi_vcrm_sales_contato_has_situacao (id, active, tovi_vcrm_sales_contato_conf_id,
  tovi_vcrm_sales_contato_situacao_conf_id) VALUES (1, 'Y', 1, 1), (2, 'Y', 1, 2);
DELETE FROM tovi_vcrm_sales_has_contato WHERE id = 1;
INSERT INTO tovi_vcrm_sales_has_contato (id, active, tovi_vcrm_sales_conf_id, tovi_vcrm_sales_contato_conf_id)
VALUES (1, 'Y', 1, 1);

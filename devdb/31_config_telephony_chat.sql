-- Tables and demo rows of the call and chat targets of a team (IVR menus,
-- satisfaction surveys, virtual extensions, team-to-team links, conference
-- rooms), the company's stores, profiles, campaigns, mailings and chat engines.
-- Flags are CHAR(1) 'Y'/'N'; lead timings TIME. Tables that other lists read
-- too get only the columns read here, added when missing. The demo agent
-- agente1 (team 1, company 1, extension 2001) finds every list non-empty.

-- Columns of existing tables.
ALTER TABLE tovi_work_colaborador_conf
  ADD COLUMN IF NOT EXISTS trunked CHAR(1) NOT NULL DEFAULT 'N',
  ADD COLUMN IF NOT EXISTS tovi_call_empresa_conf_id INT NULL;
ALTER TABLE tovi_sist_usuario_perfil_conf
  ADD COLUMN IF NOT EXISTS active CHAR(1) NOT NULL DEFAULT 'N',
  ADD COLUMN IF NOT EXISTS tovi_call_empresa_conf_id INT NULL;
ALTER TABLE tovi_pabx_serv_fila_universal_ctr
  ADD COLUMN IF NOT EXISTS tovi_call_empresa_conf_id INT NULL,
  ADD COLUMN IF NOT EXISTS chat_active CHAR(1) NOT NULL DEFAULT 'N';

CREATE TABLE IF NOT EXISTS tovi_work_equipe_has_fila (
  id INT NOT NULL AUTO_INCREMENT PRIMARY KEY
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
ALTER TABLE tovi_work_equipe_has_fila
  ADD COLUMN IF NOT EXISTS active CHAR(1) NOT NULL DEFAULT 'N',
  ADD COLUMN IF NOT EXISTS tovi_work_equipe_conf_id INT NULL,
  ADD COLUMN IF NOT EXISTS tovi_pabx_serv_fila_universal_ctr_id INT NULL,
  ADD COLUMN IF NOT EXISTS chat_atendimento_act CHAR(1) NOT NULL DEFAULT 'N';

-- Call targets of a team.
CREATE TABLE IF NOT EXISTS tovi_pabx_serv_ura_conf (
  id INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  active CHAR(1) NOT NULL DEFAULT 'N',
  descricao VARCHAR(255) NULL
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE IF NOT EXISTS tovi_work_equipe_has_ura (
  id INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  active CHAR(1) NOT NULL DEFAULT 'N',
  tovi_work_equipe_conf_id INT NULL,
  tovi_pabx_serv_ura_conf_id INT NULL,
  KEY ix_team (tovi_work_equipe_conf_id)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE IF NOT EXISTS tovi_call_pesquisa_satisfacao_call_conf (
  id INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  active CHAR(1) NOT NULL DEFAULT 'N',
  descricao VARCHAR(255) NULL
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE IF NOT EXISTS tovi_work_equipe_has_pesquisa (
  id INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  active CHAR(1) NOT NULL DEFAULT 'N',
  tovi_work_equipe_conf_id INT NULL,
  tovi_call_pesquisa_satisfacao_call_conf_id INT NULL,
  KEY ix_team (tovi_work_equipe_conf_id)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- Virtual extensions: 'transferencia' offers one for transfer, 'consulta' for consultation.
CREATE TABLE IF NOT EXISTS tovi_pabx_serv_ramal_conferencia_numeros_conf (
  id INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  active CHAR(1) NOT NULL DEFAULT 'N',
  descricao VARCHAR(255) NULL,
  servico VARCHAR(255) NULL,
  transferencia CHAR(1) NOT NULL DEFAULT 'N',
  consulta CHAR(1) NOT NULL DEFAULT 'N'
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE IF NOT EXISTS tovi_work_equipe_has_virtual (
  id INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  active CHAR(1) NOT NULL DEFAULT 'N',
  tovi_work_equipe_conf_id INT NULL,
  tovi_pabx_serv_ramal_conferencia_numeros_conf_id INT NULL,
  KEY ix_team (tovi_work_equipe_conf_id)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE IF NOT EXISTS tovi_work_equipe_has_consulta (
  id INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  active CHAR(1) NOT NULL DEFAULT 'N',
  tovi_work_equipe_conf_id INT NULL,
  tovi_pabx_serv_ramal_conferencia_numeros_conf_id INT NULL,
  KEY ix_team (tovi_work_equipe_conf_id)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- What a team (tovi_work_equipe_conf_id) may hand to another (equipe_conf_id).
CREATE TABLE IF NOT EXISTS tovi_work_equipe_has_equipe (
  id INT NOT NULL AUTO_INCREMENT PRIMARY KEY
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
ALTER TABLE tovi_work_equipe_has_equipe
  ADD COLUMN IF NOT EXISTS active CHAR(1) NOT NULL DEFAULT 'N',
  ADD COLUMN IF NOT EXISTS tovi_work_equipe_conf_id INT NULL,
  ADD COLUMN IF NOT EXISTS equipe_conf_id INT NULL,
  ADD COLUMN IF NOT EXISTS discar CHAR(1) NOT NULL DEFAULT 'N',
  ADD COLUMN IF NOT EXISTS transferir CHAR(1) NOT NULL DEFAULT 'N',
  ADD COLUMN IF NOT EXISTS transferir_chat CHAR(1) NOT NULL DEFAULT 'N',
  ADD COLUMN IF NOT EXISTS vcrm_contatos CHAR(1) NOT NULL DEFAULT 'N',
  ADD COLUMN IF NOT EXISTS vcrm_leads CHAR(1) NOT NULL DEFAULT 'N',
  ADD COLUMN IF NOT EXISTS vcrm_sales CHAR(1) NOT NULL DEFAULT 'N',
  ADD COLUMN IF NOT EXISTS vcrm_tickets CHAR(1) NOT NULL DEFAULT 'N';

CREATE TABLE IF NOT EXISTS tovi_pabx_serv_meetme_conf (
  id INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  active CHAR(1) NOT NULL DEFAULT 'N',
  descricao VARCHAR(255) NULL
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE IF NOT EXISTS tovi_work_equipe_has_meetme (
  id INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  active CHAR(1) NOT NULL DEFAULT 'N',
  tovi_work_equipe_conf_id INT NULL,
  tovi_pabx_serv_meetme_conf_id INT NULL,
  KEY ix_team (tovi_work_equipe_conf_id)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE IF NOT EXISTS tovi_call_empresa_loja_conf (
  id INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  active CHAR(1) NOT NULL DEFAULT 'N',
  descricao VARCHAR(255) NULL,
  tovi_call_empresa_conf_id INT NULL,
  KEY ix_company (tovi_call_empresa_conf_id)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- Dialling campaigns with the captions of their hundred agent-panel fields, and mailings.
CREATE TABLE IF NOT EXISTS tovi_disc_campanha_conf (
  id INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  active CHAR(1) NOT NULL DEFAULT 'N',
  descricao VARCHAR(255) NULL,
  estado VARCHAR(32) NULL,
  inicio DATE NULL,
  termino DATE NULL,
  tipo VARCHAR(32) NULL,
  prioridade INT NULL,
  tovi_pabx_serv_fila_universal_ctr_id INT NULL,
  tovi_call_empresa_conf_id INT NULL,
  tovi_call_empresa_calendario_conf_id INT NULL,
  painel_agente_campo_01 VARCHAR(100) NULL,
  painel_agente_campo_02 VARCHAR(100) NULL,
  painel_agente_campo_03 VARCHAR(100) NULL,
  painel_agente_campo_04 VARCHAR(100) NULL,
  painel_agente_campo_05 VARCHAR(100) NULL,
  painel_agente_campo_06 VARCHAR(100) NULL,
  painel_agente_campo_07 VARCHAR(100) NULL,
  painel_agente_campo_08 VARCHAR(100) NULL,
  painel_agente_campo_09 VARCHAR(100) NULL,
  painel_agente_campo_10 VARCHAR(100) NULL,
  painel_agente_campo_11 VARCHAR(100) NULL,
  painel_agente_campo_12 VARCHAR(100) NULL,
  painel_agente_campo_13 VARCHAR(100) NULL,
  painel_agente_campo_14 VARCHAR(100) NULL,
  painel_agente_campo_15 VARCHAR(100) NULL,
  painel_agente_campo_16 VARCHAR(100) NULL,
  painel_agente_campo_17 VARCHAR(100) NULL,
  painel_agente_campo_18 VARCHAR(100) NULL,
  painel_agente_campo_19 VARCHAR(100) NULL,
  painel_agente_campo_20 VARCHAR(100) NULL,
  painel_agente_campo_21 VARCHAR(100) NULL,
  painel_agente_campo_22 VARCHAR(100) NULL,
  painel_agente_campo_23 VARCHAR(100) NULL,
  painel_agente_campo_24 VARCHAR(100) NULL,
  painel_agente_campo_25 VARCHAR(100) NULL,
  painel_agente_campo_26 VARCHAR(100) NULL,
  painel_agente_campo_27 VARCHAR(100) NULL,
  painel_agente_campo_28 VARCHAR(100) NULL,
  painel_agente_campo_29 VARCHAR(100) NULL,
  painel_agente_campo_30 VARCHAR(100) NULL,
  painel_agente_campo_31 VARCHAR(100) NULL,
  painel_agente_campo_32 VARCHAR(100) NULL,
  painel_agente_campo_33 VARCHAR(100) NULL,
  painel_agente_campo_34 VARCHAR(100) NULL,
  painel_agente_campo_35 VARCHAR(100) NULL,
  painel_agente_campo_36 VARCHAR(100) NULL,
  painel_agente_campo_37 VARCHAR(100) NULL,
  painel_agente_campo_38 VARCHAR(100) NULL,
  painel_agente_campo_39 VARCHAR(100) NULL,
  painel_agente_campo_40 VARCHAR(100) NULL,
  painel_agente_campo_41 VARCHAR(100) NULL,
  painel_agente_campo_42 VARCHAR(100) NULL,
  painel_agente_campo_43 VARCHAR(100) NULL,
  painel_agente_campo_44 VARCHAR(100) NULL,
  painel_agente_campo_45 VARCHAR(100) NULL,
  painel_agente_campo_46 VARCHAR(100) NULL,
  painel_agente_campo_47 VARCHAR(100) NULL,
  painel_agente_campo_48 VARCHAR(100) NULL,
  painel_agente_campo_49 VARCHAR(100) NULL,
  painel_agente_campo_50 VARCHAR(100) NULL,
  painel_agente_campo_51 VARCHAR(100) NULL,
  painel_agente_campo_52 VARCHAR(100) NULL,
  painel_agente_campo_53 VARCHAR(100) NULL,
  painel_agente_campo_54 VARCHAR(100) NULL,
  painel_agente_campo_55 VARCHAR(100) NULL,
  painel_agente_campo_56 VARCHAR(100) NULL,
  painel_agente_campo_57 VARCHAR(100) NULL,
  painel_agente_campo_58 VARCHAR(100) NULL,
  painel_agente_campo_59 VARCHAR(100) NULL,
  painel_agente_campo_60 VARCHAR(100) NULL,
  painel_agente_campo_61 VARCHAR(100) NULL,
  painel_agente_campo_62 VARCHAR(100) NULL,
  painel_agente_campo_63 VARCHAR(100) NULL,
  painel_agente_campo_64 VARCHAR(100) NULL,
  painel_agente_campo_65 VARCHAR(100) NULL,
  painel_agente_campo_66 VARCHAR(100) NULL,
  painel_agente_campo_67 VARCHAR(100) NULL,
  painel_agente_campo_68 VARCHAR(100) NULL,
  painel_agente_campo_69 VARCHAR(100) NULL,
  painel_agente_campo_70 VARCHAR(100) NULL,
  painel_agente_campo_71 VARCHAR(100) NULL,
  painel_agente_campo_72 VARCHAR(100) NULL,
  painel_agente_campo_73 VARCHAR(100) NULL,
  painel_agente_campo_74 VARCHAR(100) NULL,
  painel_agente_campo_75 VARCHAR(100) NULL,
  painel_agente_campo_76 VARCHAR(100) NULL,
  painel_agente_campo_77 VARCHAR(100) NULL,
  painel_agente_campo_78 VARCHAR(100) NULL,
  painel_agente_campo_79 VARCHAR(100) NULL,
  painel_agente_campo_80 VARCHAR(100) NULL,
  painel_agente_campo_81 VARCHAR(100) NULL,
  painel_agente_campo_82 VARCHAR(100) NULL,
  painel_agente_campo_83 VARCHAR(100) NULL,
  painel_agente_campo_84 VARCHAR(100) NULL,
  painel_agente_campo_85 VARCHAR(100) NULL,
  painel_agente_campo_86 VARCHAR(100) NULL,
  painel_agente_campo_87 VARCHAR(100) NULL,
  painel_agente_campo_88 VARCHAR(100) NULL,
  painel_agente_campo_89 VARCHAR(100) NULL,
  painel_agente_campo_90 VARCHAR(100) NULL,
  painel_agente_campo_91 VARCHAR(100) NULL,
  painel_agente_campo_92 VARCHAR(100) NULL,
  painel_agente_campo_93 VARCHAR(100) NULL,
  painel_agente_campo_94 VARCHAR(100) NULL,
  painel_agente_campo_95 VARCHAR(100) NULL,
  painel_agente_campo_96 VARCHAR(100) NULL,
  painel_agente_campo_97 VARCHAR(100) NULL,
  painel_agente_campo_98 VARCHAR(100) NULL,
  painel_agente_campo_99 VARCHAR(100) NULL,
  painel_agente_campo_100 VARCHAR(100) NULL,
  KEY ix_company (tovi_call_empresa_conf_id)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE IF NOT EXISTS tovi_disc_mailing_conf (
  id INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  active CHAR(1) NOT NULL DEFAULT 'N',
  descricao VARCHAR(255) NULL,
  inicio DATE NULL,
  termino DATE NULL,
  prioridade INT NULL,
  peso INT NULL,
  indexar VARCHAR(32) NULL,
  lead_persistenciap_qde INT NULL,
  lead_status_1 TIME NULL,
  lead_status_2 TIME NULL,
  lead_status_3 TIME NULL,
  lead_status_4 TIME NULL,
  lead_status_5 TIME NULL,
  lead_sla_act CHAR(1) NOT NULL DEFAULT 'N',
  lead_sla_tmp TIME NULL,
  lead_expirar_act CHAR(1) NOT NULL DEFAULT 'N',
  lead_expirar_tmp INT NULL,
  tovi_call_empresa_conf_id INT NULL,
  tovi_disc_campanha_conf_id INT NULL,
  KEY ix_company (tovi_call_empresa_conf_id)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- Chat engines with the customer's identification form, and the queues each serves.
CREATE TABLE IF NOT EXISTS tovi_chat_motor_conf (
  id INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  active CHAR(1) NOT NULL DEFAULT 'N',
  descricao VARCHAR(255) NULL,
  tipo VARCHAR(32) NULL,
  nsalas INT NULL,
  wrapuptime INT NULL,
  desconexao_auto_act CHAR(1) NOT NULL DEFAULT 'N',
  desconexao_auto_tmp INT NULL,
  desconexao_auto_msg VARCHAR(255) NULL,
  desconexao_calendario_msg VARCHAR(255) NULL,
  desconexao_normal_act CHAR(1) NOT NULL DEFAULT 'N',
  desconexao_normal_msg VARCHAR(255) NULL,
  gerar_mailing_act CHAR(1) NOT NULL DEFAULT 'N',
  int_nome_act CHAR(1) NOT NULL DEFAULT 'N',
  int_nome_descricao VARCHAR(255) NULL,
  int_nome_obg CHAR(1) NOT NULL DEFAULT 'N',
  int_email_act CHAR(1) NOT NULL DEFAULT 'N',
  int_email_descricao VARCHAR(255) NULL,
  int_email_obg CHAR(1) NOT NULL DEFAULT 'N',
  int_cpf_act CHAR(1) NOT NULL DEFAULT 'N',
  int_cpf_descricao VARCHAR(255) NULL,
  int_cpf_obg CHAR(1) NOT NULL DEFAULT 'N',
  int_codigo_act CHAR(1) NOT NULL DEFAULT 'N',
  int_codigo_descricao VARCHAR(255) NULL,
  int_codigo_obg CHAR(1) NOT NULL DEFAULT 'N',
  int_pedido_act CHAR(1) NOT NULL DEFAULT 'N',
  int_pedido_descricao VARCHAR(255) NULL,
  int_pedido_obg CHAR(1) NOT NULL DEFAULT 'N',
  int_telefone_act CHAR(1) NOT NULL DEFAULT 'N',
  int_telefone_descricao VARCHAR(255) NULL,
  int_telefone_obg CHAR(1) NOT NULL DEFAULT 'N',
  int_mensagem_act CHAR(1) NOT NULL DEFAULT 'N',
  int_mensagem_descricao VARCHAR(255) NULL,
  int_mensagem_obg CHAR(1) NOT NULL DEFAULT 'N',
  int_campo_01_act CHAR(1) NOT NULL DEFAULT 'N',
  int_campo_01_descricao VARCHAR(255) NULL,
  int_campo_01_obg CHAR(1) NOT NULL DEFAULT 'N',
  int_campo_02_act CHAR(1) NOT NULL DEFAULT 'N',
  int_campo_02_descricao VARCHAR(255) NULL,
  int_campo_02_obg CHAR(1) NOT NULL DEFAULT 'N',
  int_campo_03_act CHAR(1) NOT NULL DEFAULT 'N',
  int_campo_03_descricao VARCHAR(255) NULL,
  int_campo_03_obg CHAR(1) NOT NULL DEFAULT 'N',
  int_campo_04_act CHAR(1) NOT NULL DEFAULT 'N',
  int_campo_04_descricao VARCHAR(255) NULL,
  int_campo_04_obg CHAR(1) NOT NULL DEFAULT 'N',
  int_campo_05_act CHAR(1) NOT NULL DEFAULT 'N',
  int_campo_05_descricao VARCHAR(255) NULL,
  int_campo_05_obg CHAR(1) NOT NULL DEFAULT 'N',
  int_campo_06_act CHAR(1) NOT NULL DEFAULT 'N',
  int_campo_06_descricao VARCHAR(255) NULL,
  int_campo_06_obg CHAR(1) NOT NULL DEFAULT 'N',
  int_campo_07_act CHAR(1) NOT NULL DEFAULT 'N',
  int_campo_07_descricao VARCHAR(255) NULL,
  int_campo_07_obg CHAR(1) NOT NULL DEFAULT 'N',
  int_campo_08_act CHAR(1) NOT NULL DEFAULT 'N',
  int_campo_08_descricao VARCHAR(255) NULL,
  int_campo_08_obg CHAR(1) NOT NULL DEFAULT 'N',
  int_campo_09_act CHAR(1) NOT NULL DEFAULT 'N',
  int_campo_09_descricao VARCHAR(255) NULL,
  int_campo_09_obg CHAR(1) NOT NULL DEFAULT 'N',
  int_campo_10_act CHAR(1) NOT NULL DEFAULT 'N',
  int_campo_10_descricao VARCHAR(255) NULL,
  int_campo_10_obg CHAR(1) NOT NULL DEFAULT 'N',
  int_campo_11_act CHAR(1) NOT NULL DEFAULT 'N',
  int_campo_11_descricao VARCHAR(255) NULL,
  int_campo_11_obg CHAR(1) NOT NULL DEFAULT 'N',
  int_campo_12_act CHAR(1) NOT NULL DEFAULT 'N',
  int_campo_12_descricao VARCHAR(255) NULL,
  int_campo_12_obg CHAR(1) NOT NULL DEFAULT 'N',
  int_campo_13_act CHAR(1) NOT NULL DEFAULT 'N',
  int_campo_13_descricao VARCHAR(255) NULL,
  int_campo_13_obg CHAR(1) NOT NULL DEFAULT 'N',
  int_campo_14_act CHAR(1) NOT NULL DEFAULT 'N',
  int_campo_14_descricao VARCHAR(255) NULL,
  int_campo_14_obg CHAR(1) NOT NULL DEFAULT 'N',
  int_campo_15_act CHAR(1) NOT NULL DEFAULT 'N',
  int_campo_15_descricao VARCHAR(255) NULL,
  int_campo_15_obg CHAR(1) NOT NULL DEFAULT 'N',
  int_campo_16_act CHAR(1) NOT NULL DEFAULT 'N',
  int_campo_16_descricao VARCHAR(255) NULL,
  int_campo_16_obg CHAR(1) NOT NULL DEFAULT 'N',
  int_campo_17_act CHAR(1) NOT NULL DEFAULT 'N',
  int_campo_17_descricao VARCHAR(255) NULL,
  int_campo_17_obg CHAR(1) NOT NULL DEFAULT 'N',
  int_campo_18_act CHAR(1) NOT NULL DEFAULT 'N',
  int_campo_18_descricao VARCHAR(255) NULL,
  int_campo_18_obg CHAR(1) NOT NULL DEFAULT 'N',
  int_campo_19_act CHAR(1) NOT NULL DEFAULT 'N',
  int_campo_19_descricao VARCHAR(255) NULL,
  int_campo_19_obg CHAR(1) NOT NULL DEFAULT 'N',
  int_campo_20_act CHAR(1) NOT NULL DEFAULT 'N',
  int_campo_20_descricao VARCHAR(255) NULL,
  int_campo_20_obg CHAR(1) NOT NULL DEFAULT 'N',
  tovi_disc_mailing_new_list_id INT NULL,
  tovi_call_empresa_conf_id INT NULL,
  tovi_call_empresa_calendario_conf_id INT NULL,
  domainpath VARCHAR(255) NULL,
  attach_size_webchat INT NULL,
  attach_size_facebook INT NULL,
  attach_size_telegram INT NULL,
  attach_size_whatsapp INT NULL,
  attach_exts VARCHAR(255) NULL,
  KEY ix_company (tovi_call_empresa_conf_id)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE IF NOT EXISTS tovi_chat_motor_has_fila_universal (
  id INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  active CHAR(1) NOT NULL DEFAULT 'N',
  tovi_chat_motor_conf_id INT NULL,
  tovi_pabx_serv_fila_universal_ctr_id INT NULL,
  KEY ix_queue (tovi_pabx_serv_fila_universal_ctr_id)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- Demo rows. The demo agents and profiles belong to the company; a second team,
-- Equipe Suporte (310), with one agent, takes calls handed over by team 1.
UPDATE tovi_work_colaborador_conf SET tovi_call_empresa_conf_id = 1 WHERE id IN (1, 2, 3, 4);
UPDATE tovi_sist_usuario_perfil_conf SET active = 'Y', tovi_call_empresa_conf_id = 1 WHERE id IN (1, 2);
DELETE FROM tovi_sist_usuario_perfil_conf WHERE id = 310;
INSERT INTO tovi_sist_usuario_perfil_conf (id, active, descricao, tipo, tovi_call_empresa_conf_id)
VALUES (310, 'N', 'Auditoria', 5, 1);

DELETE FROM tovi_work_equipe_conf WHERE id = 310;
INSERT INTO tovi_work_equipe_conf (id, active, descricao, tovi_work_colaborador_conf_id) VALUES (310, 'Y', 'Equipe Suporte', 311);
DELETE FROM tovi_work_colaborador_conf WHERE id = 311;
INSERT INTO tovi_work_colaborador_conf (id, active, login, descricao, tovi_sist_usuario_perfil_conf_id,
  tovi_work_equipe_conf_id, tovi_call_empresa_conf_id, trunked)
VALUES (311, 'Y', 'carla.suporte', 'Carla Suporte', 2, 310, 1, 'N');

-- Team 1 may do everything within itself and transfer calls (not chats) to team 310.
DELETE FROM tovi_work_equipe_has_equipe WHERE id IN (310, 311);
INSERT INTO tovi_work_equipe_has_equipe (id, active, tovi_work_equipe_conf_id, equipe_conf_id, discar, transferir,
  transferir_chat, vcrm_contatos, vcrm_leads, vcrm_sales, vcrm_tickets)
VALUES (310, 'Y', 1, 1, 'Y', 'Y', 'Y', 'Y', 'Y', 'Y', 'Y'),
       (311, 'Y', 1, 310, 'N', 'Y', 'N', 'Y', 'N', 'N', 'Y');

DELETE FROM tovi_pabx_serv_ura_conf WHERE id IN (1, 2, 3);
INSERT INTO tovi_pabx_serv_ura_conf (id, active, descricao)
VALUES (1, 'Y', 'URA Principal'), (2, 'Y', 'URA Noturna'), (3, 'N', 'URA Antiga');
DELETE FROM tovi_work_equipe_has_ura WHERE id IN (1, 2, 3);
INSERT INTO tovi_work_equipe_has_ura (id, active, tovi_work_equipe_conf_id, tovi_pabx_serv_ura_conf_id)
VALUES (1, 'Y', 1, 1), (2, 'Y', 1, 2), (3, 'Y', 1, 3);

DELETE FROM tovi_call_pesquisa_satisfacao_call_conf WHERE id IN (1, 2);
INSERT INTO tovi_call_pesquisa_satisfacao_call_conf (id, active, descricao)
VALUES (1, 'Y', 'Pesquisa NPS'), (2, 'N', 'Pesquisa Antiga');
DELETE FROM tovi_work_equipe_has_pesquisa WHERE id IN (1, 2);
INSERT INTO tovi_work_equipe_has_pesquisa (id, active, tovi_work_equipe_conf_id, tovi_call_pesquisa_satisfacao_call_conf_id)
VALUES (1, 'Y', 1, 1), (2, 'Y', 1, 2);

-- Financeiro serves both uses, Jurídico only consultation, Cobrança only transfer.
DELETE FROM tovi_pabx_serv_ramal_conferencia_numeros_conf WHERE id IN (1, 2, 3);
INSERT INTO tovi_pabx_serv_ramal_conferencia_numeros_conf (id, active, descricao, servico, transferencia, consulta)
VALUES (1, 'Y', 'Ramal Financeiro', '3001', 'Y', 'Y'), (2, 'Y', 'Ramal Jurídico', '3002', 'N', 'Y'),
       (3, 'Y', 'Ramal Cobrança', '3003', 'Y', 'N');
DELETE FROM tovi_work_equipe_has_virtual WHERE id IN (1, 2, 3);
INSERT INTO tovi_work_equipe_has_virtual (id, active, tovi_work_equipe_conf_id, tovi_pabx_serv_ramal_conferencia_numeros_conf_id)
VALUES (1, 'Y', 1, 1), (2, 'Y', 1, 2), (3, 'Y', 1, 3);
DELETE FROM tovi_work_equipe_has_consulta WHERE id IN (1, 2, 3);
INSERT INTO tovi_work_equipe_has_consulta (id, active, tovi_work_equipe_conf_id, tovi_pabx_serv_ramal_conferencia_numeros_conf_id)
VALUES (1, 'Y', 1, 1), (2, 'Y', 1, 2), (3, 'Y', 1, 3);

DELETE FROM tovi_pabx_serv_meetme_conf WHERE id IN (1, 2, 3);
INSERT INTO tovi_pabx_serv_meetme_conf (id, active, descricao)
VALUES (1, 'Y', 'Sala Vendas'), (2, 'Y', 'Sala Diretoria'), (3, 'N', 'Sala Antiga');
DELETE FROM tovi_work_equipe_has_meetme WHERE id IN (1, 2, 3);
INSERT INTO tovi_work_equipe_has_meetme (id, active, tovi_work_equipe_conf_id, tovi_pabx_serv_meetme_conf_id)
VALUES (1, 'Y', 1, 1), (2, 'Y', 1, 2), (3, 'Y', 1, 3);

-- Stores are listed whatever their state.
DELETE FROM tovi_call_empresa_loja_conf WHERE id IN (1, 2, 3);
INSERT INTO tovi_call_empresa_loja_conf (id, active, descricao, tovi_call_empresa_conf_id)
VALUES (1, 'Y', 'Loja Centro', 1), (2, 'Y', 'Loja Shopping', 1), (3, 'N', 'Loja Fechada', 1);

DELETE FROM tovi_disc_campanha_conf WHERE id IN (1, 2);
INSERT INTO tovi_disc_campanha_conf (id, active, descricao, estado, inicio, termino, tipo, prioridade,
  tovi_pabx_serv_fila_universal_ctr_id, tovi_call_empresa_conf_id, tovi_call_empresa_calendario_conf_id,
  painel_agente_campo_01, painel_agente_campo_02, painel_agente_campo_100)
VALUES (1, 'Y', 'Black Friday 2026', 'A', '2026-11-01', '2026-12-31', 'P', 1, 1, 1, 1, 'Produto', 'Valor', 'Observação'),
       (2, 'N', 'Recompra', 'F', '2026-01-01', '2026-06-30', 'P', 2, 1, 1, 1, NULL, NULL, NULL);

DELETE FROM tovi_disc_mailing_conf WHERE id = 1;
INSERT INTO tovi_disc_mailing_conf (id, active, descricao, inicio, termino, prioridade, peso, indexar,
  lead_persistenciap_qde, lead_status_1, lead_status_2, lead_status_3, lead_status_4, lead_status_5, lead_sla_act,
  lead_sla_tmp, lead_expirar_act, lead_expirar_tmp, tovi_call_empresa_conf_id, tovi_disc_campanha_conf_id)
VALUES (1, 'Y', 'Leads Black Friday', '2026-11-01', '2026-12-31', 1, 10, 'CPF', 3, '00:30:00', '01:00:00',
  '04:00:00', '24:00:00', '72:00:00', 'Y', '02:00:00', 'Y', 30, 1, 1);

-- A chat queue of team 1 served by the web chat engine and by a switched-off engine.
DELETE FROM tovi_pabx_serv_fila_universal_ctr WHERE id = 310;
INSERT INTO tovi_pabx_serv_fila_universal_ctr (id, active, descricao, tovi_call_empresa_conf_id, chat_active)
VALUES (310, 'Y', 'Fila Chat', 1, 'Y');
DELETE FROM tovi_work_equipe_has_fila WHERE id = 310;
INSERT INTO tovi_work_equipe_has_fila (id, active, tovi_work_equipe_conf_id, tovi_pabx_serv_fila_universal_ctr_id,
  chat_atendimento_act) VALUES (310, 'Y', 1, 310, 'Y');

DELETE FROM tovi_chat_motor_conf WHERE id IN (1, 2);
INSERT INTO tovi_chat_motor_conf (id, active, descricao, tipo, nsalas, wrapuptime, desconexao_auto_act,
  desconexao_auto_tmp, desconexao_auto_msg, desconexao_calendario_msg, desconexao_normal_act, desconexao_normal_msg,
  gerar_mailing_act, int_nome_act, int_nome_descricao, int_nome_obg, int_email_act, int_email_descricao, int_email_obg,
  int_mensagem_act, int_mensagem_descricao, int_mensagem_obg, int_campo_01_act, int_campo_01_descricao, int_campo_01_obg,
  int_campo_20_act, int_campo_20_descricao, int_campo_20_obg, tovi_disc_mailing_new_list_id, tovi_call_empresa_conf_id,
  tovi_call_empresa_calendario_conf_id, domainpath, attach_size_webchat, attach_size_facebook, attach_size_telegram,
  attach_size_whatsapp, attach_exts)
VALUES (1, 'Y', 'WebChat Demo', 'W', 3, 30, 'Y', 300, 'Encerrado por inatividade.', 'Fora do horário de atendimento.',
  'Y', 'Obrigado pelo contato!', 'Y', 'Y', 'Nome', 'Y', 'Y', 'E-mail', 'N', 'Y', 'Mensagem', 'Y', 'Y', 'Pedido', 'N',
  'Y', 'Protocolo', 'Y', 1, 1, 1, '/chat/demo', 5, 10, 20, 16, 'pdf,jpg,png'),
  (2, 'N', 'WhatsApp Demo', 'Z', 5, 60, 'N', NULL, NULL, NULL, 'N', NULL, 'N', 'Y', 'Nome', 'Y', 'N', NULL, 'N',
  'N', NULL, 'N', 'N', NULL, 'N', 'N', NULL, 'N', NULL, 1, 1, NULL, 5, 10, 20, 16, 'pdf');
DELETE FROM tovi_chat_motor_has_fila_universal WHERE id IN (1, 2);
INSERT INTO tovi_chat_motor_has_fila_universal (id, active, tovi_chat_motor_conf_id, tovi_pabx_serv_fila_universal_ctr_id)
VALUES (1, 'Y', 1, 310), (2, 'Y', 2, 310);

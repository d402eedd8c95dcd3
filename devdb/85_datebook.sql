-- The datebook: the appointments table with the indexes its reads use, the
-- contact and lead columns its selects join, and agente1's (id 2) demo
-- appointments around today: own, shared by the supervisor (id 1), private,
-- one of each closing reason, for a contact, for a lead and made at a
-- classification. Ids 1 to 99 belong to the demo.

CREATE TABLE IF NOT EXISTS tovi_vcrm_cliente_compromisso_conf (
  id INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  active CHAR(1) NOT NULL DEFAULT 'Y',
  datahora DATETIME NULL,
  data DATE NULL,
  horainicio TIME NULL,
  horatermino TIME NULL,
  tipo INT NULL,
  dado VARCHAR(255) NULL,
  local TEXT NULL,
  assunto TEXT NULL,
  anotacao TEXT NULL,
  publico_privado INT NOT NULL DEFAULT 0,
  auto_exec CHAR(1) NOT NULL DEFAULT 'N',
  avisar INT NOT NULL DEFAULT 0,
  notificado CHAR(1) NOT NULL DEFAULT 'N',
  motivo INT NOT NULL DEFAULT 0,
  origem INT NOT NULL DEFAULT 0,
  criado_por VARCHAR(32) NULL,
  tovi_work_colaborador_conf_id VARCHAR(32) NULL,
  sup_tovi_work_colaborador_conf_id INT NULL,
  tovi_work_equipe_conf_id INT NULL,
  tovi_call_operacao_conf_id INT NULL,
  tovi_call_departamento_conf_id INT NULL,
  tovi_call_empresa_conf_id INT NULL,
  tovi_agenda_contato_ctrl_id INT NULL,
  tovi_agenda_lead_ctrl_id BIGINT NULL,
  tovi_agenda_lead_tel_id INT NULL,
  tovi_pabx_serv_fila_universal_ctr_id INT NULL,
  tovi_core_contatos_hist_id VARCHAR(64) NULL,
  tovi_disc_mailing_conf_id VARCHAR(32) NULL,
  executado CHAR(1) NOT NULL DEFAULT 'N',
  prioridade_auto_exec INT NOT NULL DEFAULT 0,
  KEY ix_agenda_day (tovi_work_colaborador_conf_id, data, horainicio),
  KEY ix_auto_exec (tovi_work_colaborador_conf_id, active, auto_exec, executado, data)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- What the selects show of a contact and a lead.
CREATE TABLE IF NOT EXISTS tovi_vcrm_cliente_conf (id INT NOT NULL AUTO_INCREMENT PRIMARY KEY)
  ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
ALTER TABLE tovi_vcrm_cliente_conf
  ADD COLUMN IF NOT EXISTS tovi_call_empresa_conf_id INT NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS descricao01 VARCHAR(255) NULL,
  ADD COLUMN IF NOT EXISTS descricao02 VARCHAR(255) NULL,
  ADD COLUMN IF NOT EXISTS cadastrado DATETIME NULL,
  ADD COLUMN IF NOT EXISTS origem INT NULL,
  ADD COLUMN IF NOT EXISTS visualizado_act CHAR(1) NULL,
  ADD COLUMN IF NOT EXISTS contatado_act CHAR(1) NULL,
  ADD COLUMN IF NOT EXISTS tovi_vcrm_cliente_conf_id INT NULL;
CREATE TABLE IF NOT EXISTS tovi_vcrm_cliente_telefone_conf (id INT NOT NULL AUTO_INCREMENT PRIMARY KEY)
  ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
ALTER TABLE tovi_vcrm_cliente_telefone_conf
  ADD COLUMN IF NOT EXISTS tovi_vcrm_cliente_conf_id INT NULL,
  ADD COLUMN IF NOT EXISTS telefone VARCHAR(64) NULL,
  ADD COLUMN IF NOT EXISTS active CHAR(1) NOT NULL DEFAULT 'Y';
CREATE TABLE IF NOT EXISTS tovi_vcrm_cliente_email_conf (id INT NOT NULL AUTO_INCREMENT PRIMARY KEY)
  ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
ALTER TABLE tovi_vcrm_cliente_email_conf
  ADD COLUMN IF NOT EXISTS tovi_vcrm_cliente_conf_id INT NULL,
  ADD COLUMN IF NOT EXISTS email VARCHAR(255) NULL,
  ADD COLUMN IF NOT EXISTS active CHAR(1) NOT NULL DEFAULT 'Y';
ALTER TABLE tovi_disc_mailing_new_list
  ADD COLUMN IF NOT EXISTS nome VARCHAR(255) NULL,
  ADD COLUMN IF NOT EXISTS email VARCHAR(255) NULL;

DELETE FROM tovi_vcrm_cliente_conf WHERE id IN (90, 91);
-- Outside the demo company, so that the contacts list's demo counts stay as they are.
INSERT INTO tovi_vcrm_cliente_conf (id, tovi_call_empresa_conf_id, descricao01, descricao02, cadastrado, origem,
  visualizado_act, contatado_act, tovi_vcrm_cliente_conf_id)
VALUES (90, 0, 'Marina', 'Duarte', NOW() - INTERVAL 30 DAY, 0, 'Y', 'N', NULL),
       (91, 0, 'Paulo', 'NTRA', NOW() - INTERVAL 2 DAY, 1, 'N', 'N', 90);
DELETE FROM tovi_vcrm_cliente_telefone_conf WHERE id IN (90, 91, 92);
INSERT INTO tovi_vcrm_cliente_telefone_conf (id, tovi_vcrm_cliente_conf_id, telefone, active)
VALUES (90, 90, '1133334444', 'Y'), (91, 90, '11999887766', 'Y'), (92, 91, '2122223333', 'N');
DELETE FROM tovi_vcrm_cliente_email_conf WHERE id IN (90);
INSERT INTO tovi_vcrm_cliente_email_conf (id, tovi_vcrm_cliente_conf_id, email, active)
VALUES (90, 90, 'marina@cliente.demo.test', 'Y');
DELETE FROM tovi_disc_mailing_new_list WHERE id = 90;
INSERT INTO tovi_disc_mailing_new_list (id, tovi_disc_mailing_conf_id, nome, email)
VALUES (90, 1, 'Central Supply', 'compras@central.demo.test');
DELETE FROM tovi_disc_mailing_new_list_tel WHERE id = 90;
INSERT INTO tovi_disc_mailing_new_list_tel (id, active, tovi_disc_mailing_new_list_id, indice, telefone)
VALUES (90, 'Y', 90, 1, '4830304040');

DELETE FROM tovi_vcrm_cliente_compromisso_conf WHERE id < 100;
INSERT INTO tovi_vcrm_cliente_compromisso_conf (id, active, datahora, data, horainicio, horatermino, tipo, dado,
  local, assunto, anotacao, publico_privado, auto_exec, avisar, notificado, motivo, origem, criado_por,
  tovi_work_colaborador_conf_id, tovi_work_equipe_conf_id, tovi_agenda_contato_ctrl_id, tovi_agenda_lead_ctrl_id,
  tovi_agenda_lead_tel_id, tovi_pabx_serv_fila_universal_ctr_id, executado)
VALUES
  (1, 'Y', NOW() - INTERVAL 3 DAY, CURDATE() + INTERVAL 1 DAY, '09:00:00', '09:30:00', 1, '1133334444',
   'No telefone', 'Apresentar proposta', 'Cliente pediu retorno pela manhã.', 0, 'N', 15, 'N', 0, 0, '2', '2', 1,
   90, NULL, NULL, NULL, 'N'),
  (2, 'Y', NOW() - INTERVAL 1 DAY, CURDATE() + INTERVAL 2 DAY, '14:00:00', '15:00:00', 2,
   'compras@central.demo.test', 'E-mail', 'Enviar catálogo', 'Catálogo de verão.', 0, 'N', 0, 'N', 0, 0, '2', '2',
   1, NULL, 90, 90, NULL, 'N'),
  (3, 'Y', NOW(), CURDATE() + INTERVAL 3 DAY, '10:00:00', '10:10:00', 1, '4830304040', 'No telefone: 4830304040',
   'Retornar contato', 'Retornar contato agendado p/ \r\nTelefone: 4830304040', 0, 'N', 3, 'N', 0, 1, '2', '2', 1,
   NULL, 90, 90, 1, 'N'),
  (4, 'Y', NOW() - INTERVAL 5 DAY, CURDATE() + INTERVAL 1 DAY, '16:00:00', '16:30:00', 3, '', 'Consultório',
   'Consulta particular', 'Particular.', 1, 'N', 0, 'N', 0, 0, '2', '2', 1, NULL, NULL, NULL, NULL, 'N'),
  (5, 'N', NOW() - INTERVAL 9 DAY, CURDATE() - INTERVAL 2 DAY, '11:00:00', '11:30:00', 1, '11999887766',
   'No telefone', 'Confirmar entrega', 'Entregue.', 0, 'N', 0, 'Y', 1, 0, '2', '2', 1, 90, NULL, NULL, NULL, 'N'),
  (6, 'N', NOW() - INTERVAL 9 DAY, CURDATE() - INTERVAL 1 DAY, '15:00:00', '15:30:00', 1, '11999887766',
   'No telefone', 'Cobrar retorno', 'Cancelado pelo cliente.', 0, 'N', 0, 'N', 2, 0, '2', '2', 1, 90, NULL, NULL,
   NULL, 'N'),
  (7, 'N', NOW() - INTERVAL 1 DAY, CURDATE(), '08:00:00', '08:15:00', 1, '1133334444', 'No telefone',
   'Ligar cedo', 'Antecipado por discagem.', 0, 'N', 0, 'N', 3, 0, '2', '2', 1, 90, NULL, NULL, NULL, 'N'),
  (8, 'Y', NOW() - INTERVAL 2 DAY, CURDATE() + INTERVAL 1 DAY, '11:00:00', '12:00:00', 3, '', 'Sala 2',
   'Reunião de equipe', 'Pauta do mês.', 0, 'N', 30, 'N', 0, 0, '1', '1', 1, NULL, NULL, NULL, NULL, 'N'),
  (9, 'Y', NOW() - INTERVAL 2 DAY, CURDATE() + INTERVAL 1 DAY, '13:00:00', '13:30:00', 3, '', 'Particular',
   'Assunto da supervisora', 'Não deve aparecer a outros.', 1, 'N', 0, 'N', 0, 0, '1', '1', 1, NULL, NULL, NULL,
   NULL, 'N');
-- New appointments take ids from 100 on.
ALTER TABLE tovi_vcrm_cliente_compromisso_conf AUTO_INCREMENT = 100;

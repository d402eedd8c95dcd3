-- The offline-message inbox: its four tables, indexed for the agent's list
-- reads, and an agent of its own with e-mail switched on in the demo team
-- (queue 2 takes e-mail, account 1 "Caixa SAC").
--   caixa / Agente1#2026
-- Messages of caixa: 26 received today (one with an accented subject and
-- body and three binary attachments, one deleted, one with contact and
-- lead), others yesterday, 3, 10 and 40 days back, sent ones, and one each
-- that the lists never read: another agent, another company, another queue,
-- another channel, three months old, inactive. spDevRedateOfflineMessages
-- moves the dates to the current day again; tests call it first.

DROP TABLE IF EXISTS tovi_core_contatos_msg_ctrl;
CREATE TABLE tovi_core_contatos_msg_ctrl (
  id INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  active CHAR(1) NOT NULL DEFAULT 'Y',
  tovi_work_colaborador_conf_id INT NULL,
  tovi_call_empresa_conf_id INT NULL,
  tovi_pabx_serv_fila_universal_ctr_id INT NULL,
  tovi_atend_mensageria_conf_id INT NULL,
  canal INT NULL,
  assunto TEXT NULL,
  assunto_original VARCHAR(1024) NULL,
  tovi_vcrm_cliente_conf_id INT NULL,
  tovi_disc_mailing_new_list_id INT NULL,
  is_campo_01 VARCHAR(255) NULL, is_campo_02 VARCHAR(255) NULL, is_campo_03 VARCHAR(255) NULL,
  is_campo_04 VARCHAR(255) NULL, is_campo_05 VARCHAR(255) NULL, is_campo_06 VARCHAR(255) NULL,
  is_campo_07 VARCHAR(255) NULL, is_campo_08 VARCHAR(255) NULL, is_campo_09 VARCHAR(255) NULL,
  is_campo_10 VARCHAR(255) NULL, is_campo_11 VARCHAR(255) NULL, is_campo_12 VARCHAR(255) NULL,
  is_campo_13 VARCHAR(255) NULL, is_campo_14 VARCHAR(255) NULL, is_campo_15 VARCHAR(255) NULL,
  is_campo_16 VARCHAR(255) NULL, is_campo_17 VARCHAR(255) NULL, is_campo_18 VARCHAR(255) NULL,
  is_campo_19 VARCHAR(255) NULL, is_campo_20 VARCHAR(255) NULL,
  KEY ix_agent (tovi_work_colaborador_conf_id, tovi_call_empresa_conf_id, active)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

DROP TABLE IF EXISTS tovi_core_contatos_msg_hist;
CREATE TABLE tovi_core_contatos_msg_hist (
  id INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  active CHAR(1) NOT NULL DEFAULT 'Y',
  tovi_core_contatos_ctrl_msg_id INT NULL,
  tovi_work_colaborador_conf_id INT NULL,
  datahora DATETIME NULL,
  data DATE NULL,
  tipo INT NULL,
  nome VARCHAR(4096) NULL,
  email VARCHAR(4096) NULL,
  email_to VARCHAR(4096) NULL,
  mensagem LONGTEXT NULL,
  is_read CHAR(1) NOT NULL DEFAULT 'N',
  is_replied CHAR(1) NOT NULL DEFAULT 'N',
  is_forwarded CHAR(1) NOT NULL DEFAULT 'N',
  is_deleted CHAR(1) NOT NULL DEFAULT 'N',
  is_transfer CHAR(1) NOT NULL DEFAULT 'N',
  is_attachment INT NOT NULL DEFAULT 0,
  KEY ix_ctrl (tovi_core_contatos_ctrl_msg_id),
  KEY ix_agent (tovi_work_colaborador_conf_id, tipo, data)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

DROP TABLE IF EXISTS tovi_core_contatos_msg_files;
CREATE TABLE tovi_core_contatos_msg_files (
  id INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  active CHAR(1) NOT NULL DEFAULT 'Y',
  tovi_core_contatos_msg_hist_id INT NULL,
  descricao VARCHAR(1024) NULL,
  mime VARCHAR(255) NULL,
  arquivo LONGBLOB NULL,
  KEY ix_hist (tovi_core_contatos_msg_hist_id, active)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

DROP TABLE IF EXISTS tovi_core_contatos_msg_ctrl_steps;
CREATE TABLE tovi_core_contatos_msg_ctrl_steps (
  id INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  tovi_core_contatos_msg_ctrl_id VARCHAR(32) NULL,
  tovi_core_contatos_msg_hist_id VARCHAR(32) NULL,
  tovi_work_colaborador_conf_id VARCHAR(32) NULL,
  sup_tovi_work_colaborador_conf_id INT NULL,
  tovi_work_equipe_conf_id INT NULL,
  tovi_call_operacao_conf_id INT NULL,
  tovi_call_departamento_conf_id INT NULL,
  tovi_call_empresa_conf_id INT NULL,
  datahora DATETIME NULL,
  evento VARCHAR(64) NULL,
  dados TEXT NULL,
  KEY ix_message (tovi_core_contatos_msg_ctrl_id, tovi_core_contatos_msg_hist_id)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- The desktop records only the event of a message read; the platform keeps
-- the message's read mark from it, so that the next login lists it as read.
DELIMITER //
CREATE OR REPLACE TRIGGER tovi_core_contatos_msg_ctrl_steps_read AFTER INSERT ON tovi_core_contatos_msg_ctrl_steps
FOR EACH ROW
BEGIN
  IF NEW.evento = 'readMessage' THEN
    UPDATE tovi_core_contatos_msg_hist SET is_read = 'Y'
    WHERE id = CAST(NEW.tovi_core_contatos_msg_hist_id AS INT)
      AND tovi_core_contatos_ctrl_msg_id = CAST(NEW.tovi_core_contatos_msg_ctrl_id AS INT);
  END IF;
END //
DELIMITER ;

DELETE FROM tovi_work_colaborador_conf WHERE id = 7501;
INSERT INTO tovi_work_colaborador_conf (id, active, tovi_sist_usuario_perfil_conf_id, login, senha, pass_change_act,
  is_last_change, descricao, email, tovi_call_empresa_calendario_conf_id, agente_idioma, app_log_general_act,
  app_log_general_lvl, tovi_work_equipe_conf_id, tovi_sist_servidor_sip_conf_id, app_sip_keepalive_tmp,
  mensageria_mail_act)
VALUES (7501, 'Y', 2, 'caixa', 'ee97241748db6945fa4eb144b46b5e8045f5312225293b', 'N', '2026-11-02 09:00:00',
  'Carla Caixa', 'caixa@demo.example', 901, 1, 'Y', 3, 1, 1, 30, 'Y');

DELETE FROM tovi_pabx_serv_ramal_sip_conf WHERE id = 7501 OR tovi_work_colaborador_conf_id = 7501;
INSERT INTO tovi_pabx_serv_ramal_sip_conf (id, tovi_work_colaborador_conf_id, port, transport, name, secret, allow, dtmfmode)
VALUES (7501, 7501, 5060, 'udp', '2751', 'Sip#2751-box', 'alaw;ulaw', 'rfc2833');

DELETE FROM tovi_dash_pabx_serv_fila_de_atendimento WHERE id = 7501;
INSERT INTO tovi_dash_pabx_serv_fila_de_atendimento (id, tovi_work_colaborador_conf_id, pausa_restritiva, panic_button_act)
VALUES (7501, 7501, 'N', 'N');

-- The conversations. Ids 7501-7526 today, 7527-7534 older and sent, 7541-7546 outside the read.
DELIMITER //
BEGIN NOT ATOMIC
  FOR i IN 1..26 DO
    INSERT INTO tovi_core_contatos_msg_ctrl (id, tovi_work_colaborador_conf_id, tovi_call_empresa_conf_id,
      tovi_pabx_serv_fila_universal_ctr_id, tovi_atend_mensageria_conf_id, canal, assunto, assunto_original)
    VALUES (7500 + i, 7501, 1, 2, 1, 1, REPLACE(TO_BASE64(CONCAT('Pedido ', i)), '\n', ''), CONCAT('Pedido ', i));
    INSERT INTO tovi_core_contatos_msg_hist (id, tovi_core_contatos_ctrl_msg_id, tovi_work_colaborador_conf_id, tipo,
      nome, email, email_to, mensagem)
    VALUES (7500 + i, 7500 + i, 7501, 1, CONCAT('Cliente ', i), CONCAT('cliente', i, '@cliente.example'),
      'sac@demo.example', REPLACE(TO_BASE64(CONCAT('Mensagem do pedido ', i)), '\n', ''));
  END FOR;
END //
DELIMITER ;

-- The message the tests open: accented subject and body, three binary attachments.
UPDATE tovi_core_contatos_msg_ctrl SET assunto = REPLACE(TO_BASE64('Solicitação de orçamento'), '\n', ''),
  assunto_original = 'Solicitação de orçamento' WHERE id = 7526;
UPDATE tovi_core_contatos_msg_hist SET nome = 'José Ávila', is_attachment = 3,
  mensagem = REPLACE(TO_BASE64('Olá, gostaria de um orçamento.\nAtenção: até sexta.'), '\n', '') WHERE id = 7526;
INSERT INTO tovi_core_contatos_msg_files (id, tovi_core_contatos_msg_hist_id, descricao, mime, arquivo)
VALUES (7501, 7526, 'orcamento.pdf', 'application/pdf', UNHEX('255044462D312E340A00FF10')),
       (7502, 7526, 'foto.png', 'image/png', UNHEX('89504E470D0A1A0A0000000D49484452')),
       (7503, 7526, 'planilha.csv', 'text/csv', UNHEX('613B620D0A313B320D0A'));
-- A deleted one, one linked to a contact and a lead, one already read and replied.
UPDATE tovi_core_contatos_msg_hist SET is_deleted = 'Y' WHERE id = 7525;
UPDATE tovi_core_contatos_msg_ctrl SET tovi_vcrm_cliente_conf_id = 42, tovi_disc_mailing_new_list_id = 42 WHERE id = 7524;
UPDATE tovi_core_contatos_msg_hist SET is_read = 'Y', is_replied = 'Y' WHERE id = 7523;
-- A searchable subject holding the characters a search must take literally.
UPDATE tovi_core_contatos_msg_ctrl SET assunto = REPLACE(TO_BASE64('Cotação 50%_off d''Ávila \\'' fim'), '\n', ''),
  assunto_original = 'Cotação 50%_off d''Ávila \\'' fim' WHERE id = 7522;

INSERT INTO tovi_core_contatos_msg_ctrl (id, tovi_work_colaborador_conf_id, tovi_call_empresa_conf_id,
  tovi_pabx_serv_fila_universal_ctr_id, tovi_atend_mensageria_conf_id, canal, assunto, assunto_original, active)
VALUES (7527, 7501, 1, 2, 1, 1, REPLACE(TO_BASE64('Ontem'), '\n', ''), 'Ontem', 'Y'),
       (7528, 7501, 1, 2, 1, 1, REPLACE(TO_BASE64('Tres dias'), '\n', ''), 'Tres dias', 'Y'),
       (7529, 7501, 1, 2, 1, 1, REPLACE(TO_BASE64('Dez dias'), '\n', ''), 'Dez dias', 'Y'),
       (7530, 7501, 1, 2, 1, 1, REPLACE(TO_BASE64('Quarenta dias'), '\n', ''), 'Quarenta dias', 'Y'),
       (7531, 7501, 1, 2, 1, 1, REPLACE(TO_BASE64('Re: Pedido 1'), '\n', ''), 'Re: Pedido 1', 'Y'),
       (7532, 7501, 1, 2, 1, 1, REPLACE(TO_BASE64('Re: Pedido 2'), '\n', ''), 'Re: Pedido 2', 'Y'),
       (7541, 4901, 1, 2, 1, 1, REPLACE(TO_BASE64('Outro agente'), '\n', ''), 'Outro agente', 'Y'),
       (7542, 7501, 900, 2, 1, 1, REPLACE(TO_BASE64('Outra empresa'), '\n', ''), 'Outra empresa', 'Y'),
       (7543, 7501, 1, 1, 1, 1, REPLACE(TO_BASE64('Outra fila'), '\n', ''), 'Outra fila', 'Y'),
       (7544, 7501, 1, 2, 1, 2, REPLACE(TO_BASE64('Outro canal'), '\n', ''), 'Outro canal', 'Y'),
       (7545, 7501, 1, 2, 1, 1, REPLACE(TO_BASE64('Tres meses'), '\n', ''), 'Tres meses', 'Y'),
       (7546, 7501, 1, 2, 1, 1, REPLACE(TO_BASE64('Inativa'), '\n', ''), 'Inativa', 'N');
INSERT INTO tovi_core_contatos_msg_hist (id, tovi_core_contatos_ctrl_msg_id, tovi_work_colaborador_conf_id, tipo,
  nome, email, email_to, mensagem, is_read)
SELECT c.id, c.id, IF(c.id = 7541, 4901, 7501), IF(c.id IN (7531, 7532), 2, 1), 'Cliente Antigo',
  'antigo@cliente.example', IF(c.id IN (7531, 7532), 'antigo@cliente.example', 'sac@demo.example'),
  REPLACE(TO_BASE64(c.assunto_original), '\n', ''), 'Y'
FROM tovi_core_contatos_msg_ctrl c WHERE c.id BETWEEN 7527 AND 7546;

DELIMITER //
CREATE OR REPLACE PROCEDURE spDevRedateOfflineMessages()
BEGIN
  -- Today's messages a minute apart from the day's start; the others by their days back.
  UPDATE tovi_core_contatos_msg_hist SET datahora = CURDATE() + INTERVAL (id - 7500) MINUTE WHERE id BETWEEN 7501 AND 7526;
  UPDATE tovi_core_contatos_msg_hist SET datahora = CURDATE() - INTERVAL CASE id
      WHEN 7527 THEN 1 WHEN 7528 THEN 3 WHEN 7529 THEN 10 WHEN 7530 THEN 40 WHEN 7545 THEN 92 ELSE 2 END DAY
      + INTERVAL 9 HOUR
    WHERE id BETWEEN 7527 AND 7546;
  UPDATE tovi_core_contatos_msg_hist SET data = DATE(datahora) WHERE id BETWEEN 7501 AND 7546;
END //
DELIMITER ;
CALL spDevRedateOfflineMessages();

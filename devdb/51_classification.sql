-- What the classification of a call reads and writes besides its own
-- procedure (40_agent_day.sql): the steps of a custom form opened for a call,
-- the lead's phones, the preview result of a lead's dial, and demo
-- classifications with call-back appointments for the demo agent's queues.

CREATE TABLE IF NOT EXISTS tovi_form_steps (id INT NOT NULL AUTO_INCREMENT PRIMARY KEY)
  ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
ALTER TABLE tovi_form_steps
  ADD COLUMN IF NOT EXISTS active CHAR(1) NOT NULL DEFAULT 'Y',
  ADD COLUMN IF NOT EXISTS datahora DATETIME NULL,
  ADD COLUMN IF NOT EXISTS data DATE NULL,
  ADD COLUMN IF NOT EXISTS hora TIME NULL,
  ADD COLUMN IF NOT EXISTS controle VARCHAR(16) NULL,
  ADD COLUMN IF NOT EXISTS tovi_form_conf_id VARCHAR(32) NULL,
  ADD COLUMN IF NOT EXISTS tipo VARCHAR(16) NULL,
  ADD COLUMN IF NOT EXISTS tipo_id VARCHAR(32) NULL,
  ADD COLUMN IF NOT EXISTS canal INT NULL,
  ADD COLUMN IF NOT EXISTS telefone VARCHAR(64) NULL,
  ADD COLUMN IF NOT EXISTS tovi_core_contatos_ctrl_id VARCHAR(32) NULL,
  ADD COLUMN IF NOT EXISTS tovi_core_contatos_hist_id VARCHAR(32) NULL,
  ADD COLUMN IF NOT EXISTS tovi_work_colaborador_conf_id VARCHAR(32) NULL,
  ADD COLUMN IF NOT EXISTS updated_at DATETIME NULL;

CREATE TABLE IF NOT EXISTS tovi_disc_mailing_new_list_tel (id INT NOT NULL AUTO_INCREMENT PRIMARY KEY)
  ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
ALTER TABLE tovi_disc_mailing_new_list_tel
  ADD COLUMN IF NOT EXISTS active CHAR(1) NOT NULL DEFAULT 'Y',
  ADD COLUMN IF NOT EXISTS tovi_disc_mailing_new_list_id INT NULL,
  ADD COLUMN IF NOT EXISTS indice INT NULL,
  ADD COLUMN IF NOT EXISTS telefone VARCHAR(64) NULL,
  ADD COLUMN IF NOT EXISTS is_last_dial_data DATETIME NULL,
  ADD COLUMN IF NOT EXISTS is_retry INT NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS tovi_pabx_serv_fila_universal_classificacao_conf_id INT NULL,
  ADD COLUMN IF NOT EXISTS tovi_pabx_serv_fila_universal_classificacao_sub_conf_id INT NULL;

DROP PROCEDURE IF EXISTS spLeadPreviewUpdate;
DELIMITER //
CREATE PROCEDURE spLeadPreviewUpdate(
  IN p_lead_id TEXT,
  IN p_phone_id TEXT,
  IN p_call_datetime TEXT,
  IN p_dial_status TEXT)
BEGIN
  CALL spDevRecordCall('spLeadPreviewUpdate', CONCAT_WS('|', COALESCE(p_lead_id, 'NULL'), COALESCE(p_phone_id, 'NULL'),
    COALESCE(p_call_datetime, 'NULL'), COALESCE(p_dial_status, 'NULL')));
END //
DELIMITER ;

-- Demo: a call-back classification on the sales queue (a specific agenda
-- within five days, a hard limit, weekdays 08:00 to 18:00, at most two a day)
-- and a group call-back; on the support queue a plain information and a
-- lead's phone review that lets the agent add, change and choose phones.
DELETE FROM tovi_pabx_serv_fila_universal_classificacao_conf WHERE id BETWEEN 51 AND 52;
INSERT INTO tovi_pabx_serv_fila_universal_classificacao_conf (id, active, descricao, tovi_call_empresa_conf_id, hint_act,
  hint_msg)
VALUES (51, 'Y', 'Retorno', 1, 'Y', 'Combine com o cliente o melhor dia.'), (52, 'Y', 'Informação', 1, 'N', NULL);

DELETE FROM tovi_pabx_serv_fila_universal_classificacao_sub_conf WHERE id BETWEEN 51 AND 54;
INSERT INTO tovi_pabx_serv_fila_universal_classificacao_sub_conf (id, active, descricao, hint_act, hint_msg)
VALUES (51, 'Y', 'Retornar para mim', 'N', NULL), (52, 'Y', 'Retornar pela equipe', 'N', NULL),
       (53, 'Y', 'Dúvida respondida', 'N', NULL), (54, 'Y', 'Revisar telefones', 'Y', 'Marque o próximo telefone.');

DELETE FROM tovi_pabx_serv_fila_universal_classificacao_has_sub WHERE id BETWEEN 51 AND 54;
INSERT INTO tovi_pabx_serv_fila_universal_classificacao_has_sub (id, active,
  tovi_pabx_serv_fila_universal_classificacao_conf_id, tovi_pabx_serv_fila_universal_classificacao_sub_conf_id,
  finalizadora, intervalo, tipo_intervalo, redial, finalizadora_fone, agendar, tovi_disc_mailing_conf_id,
  compromisso_auto_exec, form_externo, sucesso, abordado, contatado, mailing_add_fone_act, mailing_change_fone_act,
  mailing_setnext_fone_act, compromisso_data_criacao_max_act, compromisso_data_criacao_max_qtd,
  compromisso_data_compromisso_max_act, compromisso_data_compromisso_max_qtd, calendario_horario_dom,
  calendario_horario_seg, calendario_horario_ter, calendario_horario_qua, calendario_horario_qui,
  calendario_horario_sex, calendario_horario_sab)
VALUES (51, 'Y', 51, 51, 'N', 5, 'MAXIMO', 'N', 'N', 'E', NULL, 'Y', 'N', 'N', 'Y', 'Y', 'N', 'N', 'N', 'Y', 10, 'Y', 2,
        'N', 'S|08:00:00|18:00:00', 'S|08:00:00|18:00:00', 'S|08:00:00|18:00:00', 'S|08:00:00|18:00:00',
        'S|08:00:00|18:00:00', 'S|08:00:00|12:00:00'),
       (52, 'Y', 51, 52, 'N', 3, 'D', 'N', 'N', 'G', NULL, 'N', 'N', 'N', 'Y', 'Y', 'N', 'N', 'N', 'N', NULL, 'N', NULL,
        'N', 'S|08:00:00|18:00:00', 'S|08:00:00|18:00:00', 'S|08:00:00|18:00:00', 'S|08:00:00|18:00:00',
        'S|08:00:00|18:00:00', 'N'),
       (53, 'Y', 52, 53, 'Y', NULL, NULL, 'N', 'N', 'N', NULL, 'N', 'N', 'Y', 'Y', 'Y', 'N', 'N', 'N', 'N', NULL, 'N',
        NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
       (54, 'Y', 52, 54, 'N', 2, 'D', 'N', 'N', 'Y', NULL, 'N', 'N', 'N', 'Y', 'Y', 'Y', 'Y', 'Y', 'N', NULL, 'N', NULL,
        'N', 'S|08:00:00|18:00:00', 'S|08:00:00|18:00:00', 'S|08:00:00|18:00:00', 'S|08:00:00|18:00:00',
        'S|08:00:00|18:00:00', 'N');

DELETE FROM tovi_pabx_serv_fila_universal_has_classificacao WHERE id BETWEEN 51 AND 52;
INSERT INTO tovi_pabx_serv_fila_universal_has_classificacao (id, active, tovi_pabx_serv_fila_universal_ctr_id,
  tovi_pabx_serv_fila_universal_classificacao_conf_id, disp_telefone, disp_chat, disp_email)
VALUES (51, 'Y', 1, 51, 'Y', 'N', 'N'), (52, 'Y', 2, 52, 'Y', 'N', 'N');

-- A chat's life on the server: the control and history rows an outgoing chat
-- makes, and the procedures that record the connection and the end of a chat.

CREATE TABLE IF NOT EXISTS tovi_core_contatos_chat_ctrl (
  id BIGINT AUTO_INCREMENT PRIMARY KEY
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

ALTER TABLE tovi_core_contatos_chat_ctrl
  ADD COLUMN IF NOT EXISTS datahora DATETIME NULL,
  ADD COLUMN IF NOT EXISTS canal INT NULL,
  ADD COLUMN IF NOT EXISTS telefone TEXT NULL,
  ADD COLUMN IF NOT EXISTS tovi_chat_motor_conf_id INT NULL,
  ADD COLUMN IF NOT EXISTS tovi_pabx_serv_fila_universal_ctr_id INT NULL,
  ADD COLUMN IF NOT EXISTS tovi_vcrm_cliente_conf_id INT NULL,
  ADD COLUMN IF NOT EXISTS tovi_disc_mailing_new_list_id INT NULL;

CREATE TABLE IF NOT EXISTS tovi_core_contatos_chat_hist (
  id BIGINT AUTO_INCREMENT PRIMARY KEY
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

ALTER TABLE tovi_core_contatos_chat_hist
  ADD COLUMN IF NOT EXISTS tovi_core_contatos_chat_ctrl_id BIGINT NULL,
  ADD COLUMN IF NOT EXISTS tovi_work_colaborador_conf_id INT NULL,
  ADD COLUMN IF NOT EXISTS is_sala_id INT NULL,
  ADD COLUMN IF NOT EXISTS assunto TEXT NULL,
  ADD COLUMN IF NOT EXISTS mensagem MEDIUMTEXT NULL;

DROP PROCEDURE IF EXISTS spChatConnect;
DELIMITER //
CREATE PROCEDURE spChatConnect(IN p_agente TEXT, IN p_ctrl BIGINT, IN p_hist BIGINT, IN p_sala INT)
BEGIN
  CALL spDevRecordCall('spChatConnect', CONCAT_WS('|', COALESCE(p_agente, 'NULL'), COALESCE(p_ctrl, 'NULL'), COALESCE(p_hist, 'NULL'), COALESCE(p_sala, 'NULL')));
END //
DELIMITER ;

DROP PROCEDURE IF EXISTS spChatDisconnect_v4;
DELIMITER //
CREATE PROCEDURE spChatDisconnect_v4(IN p_agente TEXT, IN p_ctrl BIGINT, IN p_hist BIGINT, IN p_sala INT,
  IN p_por TEXT, IN p_info INT, IN p_pesquisa_act TEXT, IN p_pesquisa_cod TEXT, IN p_mensagem MEDIUMTEXT)
BEGIN
  CALL spDevRecordCall('spChatDisconnect_v4', CONCAT_WS('|', COALESCE(p_agente, 'NULL'), COALESCE(p_ctrl, 'NULL'), COALESCE(p_hist, 'NULL'), COALESCE(p_sala, 'NULL'), COALESCE(p_por, 'NULL'), COALESCE(p_info, 'NULL'), COALESCE(p_pesquisa_act, 'NULL'), COALESCE(p_pesquisa_cod, 'NULL'), COALESCE(p_mensagem, 'NULL')));
  -- The chat's talk time, from its start to its end; a chat rejected or left
  -- ringing (info 5, 6) was never talked in.
  UPDATE tovi_core_contatos_chat_hist
    SET is_queue_time_answered = IF(p_info IN (5, 6), 0, TIMESTAMPDIFF(SECOND, datahora, NOW()))
    WHERE id = p_hist AND is_queue_connect_act = 1 AND datahora IS NOT NULL;
END //
DELIMITER ;

-- An outgoing chat: records its arguments, makes its control and history rows
-- and hands their ids back.
DROP PROCEDURE IF EXISTS spChatDial;
DELIMITER //
CREATE PROCEDURE spChatDial(
  IN v_agente INT,
  IN v_sup_tovi_work_colaborador_conf_id INT,
  IN v_tovi_work_equipe_conf_id INT,
  IN v_tovi_call_operacao_conf_id INT,
  IN v_tovi_call_departamento_conf_id INT,
  IN v_tovi_call_empresa_conf_id INT,
  IN v_canal INT,
  IN v_telefone VARCHAR(45),
  IN v_assunto VARCHAR(4096),
  IN v_mensagem MEDIUMTEXT,
  IN v_tovi_chat_motor_conf_id INT,
  IN v_tovi_pabx_serv_fila_universal_ctr_id INT,
  IN v_is_sala_id INT,
  IN v_tovi_vcrm_cliente_conf_id INT,
  IN v_tovi_disc_mailing_new_list_id INT,
  INOUT p_ctrlId BIGINT,
  INOUT p_histId BIGINT)
BEGIN
  CALL spDevRecordCall('spChatDial', CONCAT_WS('|', COALESCE(v_agente, 'NULL'), COALESCE(v_sup_tovi_work_colaborador_conf_id, 'NULL'), COALESCE(v_tovi_work_equipe_conf_id, 'NULL'), COALESCE(v_tovi_call_operacao_conf_id, 'NULL'), COALESCE(v_tovi_call_departamento_conf_id, 'NULL'), COALESCE(v_tovi_call_empresa_conf_id, 'NULL'), COALESCE(v_canal, 'NULL'), COALESCE(v_telefone, 'NULL'), COALESCE(v_assunto, 'NULL'), COALESCE(v_mensagem, 'NULL'), COALESCE(v_tovi_chat_motor_conf_id, 'NULL'), COALESCE(v_tovi_pabx_serv_fila_universal_ctr_id, 'NULL'), COALESCE(v_is_sala_id, 'NULL'), COALESCE(v_tovi_vcrm_cliente_conf_id, 'NULL'), COALESCE(v_tovi_disc_mailing_new_list_id, 'NULL')));
  -- Texts stay in Base64, as the platform keeps them and the poll reads them.
  INSERT INTO tovi_core_contatos_chat_ctrl (datahora, data, canal, telefone, assunto, tovi_chat_motor_conf_id,
    tovi_pabx_serv_fila_universal_ctr_id, tovi_vcrm_cliente_conf_id, tovi_disc_mailing_new_list_id,
    tovi_call_empresa_conf_id)
  VALUES (NOW(), CURDATE(), v_canal, v_telefone, v_assunto, v_tovi_chat_motor_conf_id,
    v_tovi_pabx_serv_fila_universal_ctr_id, v_tovi_vcrm_cliente_conf_id, v_tovi_disc_mailing_new_list_id,
    v_tovi_call_empresa_conf_id);
  SET p_ctrlId = LAST_INSERT_ID();
  -- The agent is in the chat from its start; an outgoing chat is of type 2.
  INSERT INTO tovi_core_contatos_chat_hist (tovi_core_contatos_chat_ctrl_id, datahora, data, tipo,
    tovi_work_colaborador_conf_id, is_sala_id, tovi_pabx_serv_fila_universal_ctr_id, is_queue_connect_act, assunto,
    mensagem)
  VALUES (p_ctrlId, NOW(), CURDATE(), '2', v_agente, v_is_sala_id, v_tovi_pabx_serv_fila_universal_ctr_id, 1,
    FROM_BASE64(v_assunto), FROM_BASE64(v_mensagem));
  SET p_histId = LAST_INSERT_ID();
  -- The agent's greeting opens the conversation.
  INSERT INTO tovi_core_contatos_chat_msg (datahora, tipo, mime_type, mensagem, tovi_core_contatos_chat_hist_id)
  VALUES (NOW(), 2, 'text/plain', v_mensagem, p_histId);
END //
DELIMITER ;

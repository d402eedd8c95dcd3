-- Handing a chat on: the procedure that records a transfer (it refuses a chat
-- without a control id, as the server does, and ends the agent's talk time),
-- and the platform's chat
-- dashboard with the agents of company 771: one free, one busy in all its
-- chats, one paused, one whose slots hold broken JSON and one logged out.
DROP PROCEDURE IF EXISTS spChatTransfer_v2;
DELIMITER //
CREATE PROCEDURE spChatTransfer_v2(IN p_ctrl BIGINT, IN p_hist BIGINT, IN p_fila INT, IN p_servico TEXT,
  IN p_destino TEXT)
BEGIN
  IF p_ctrl IS NULL OR p_ctrl <= 0 THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'unknown chat';
  END IF;
  CALL spDevRecordCall('spChatTransfer_v2', CONCAT_WS('|', p_ctrl, COALESCE(p_hist, 'NULL'), COALESCE(p_fila, 'NULL'),
    COALESCE(p_servico, 'NULL'), COALESCE(p_destino, 'NULL')));
  -- The transfer ends the agent's part of the chat: its talk time, from its start to the hand-over.
  UPDATE tovi_core_contatos_chat_hist SET is_queue_time_answered = TIMESTAMPDIFF(SECOND, datahora, NOW())
    WHERE id = p_hist AND is_queue_connect_act = 1 AND datahora IS NOT NULL;
END //
DELIMITER ;

CREATE TABLE IF NOT EXISTS tovi_dash_chat_serv_fila_de_atendimento (
  id INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  tovi_call_empresa_conf_id INT NOT NULL,
  tovi_work_colaborador_conf_id INT NOT NULL,
  agent_event_id INT NULL,
  chat_1_info TEXT NULL, chat_2_info TEXT NULL, chat_3_info TEXT NULL, chat_4_info TEXT NULL, chat_5_info TEXT NULL,
  chat_6_info TEXT NULL, chat_7_info TEXT NULL, chat_8_info TEXT NULL, chat_9_info TEXT NULL, chat_10_info TEXT NULL,
  KEY dash_chat_company (tovi_call_empresa_conf_id)
);

DELETE FROM tovi_dash_chat_serv_fila_de_atendimento WHERE tovi_call_empresa_conf_id = 771;
INSERT INTO tovi_dash_chat_serv_fila_de_atendimento (tovi_call_empresa_conf_id, tovi_work_colaborador_conf_id,
  agent_event_id, chat_1_info, chat_2_info, chat_3_info)
VALUES (771, 20771, 12, '{"event_id":2,"room":1}', '{"event_id":3,"room":2}', ''),
       (771, 20772, 1, '{"event_id":2,"room":1}', '{"event_id":5,"room":2}', '{"event_id":"x"}'),
       (771, 20773, 10, '', '', ''),
       (771, 20774, 4, '{"event_id":2', 'not json', '{"event_id":1}'),
       (771, 20775, 0, '{"event_id":1}', '', '');

-- The demo team's "Ana Agente" (2) free for a chat, for the end-to-end transfer.
DELETE FROM tovi_dash_chat_serv_fila_de_atendimento WHERE tovi_call_empresa_conf_id = 1;
INSERT INTO tovi_dash_chat_serv_fila_de_atendimento (tovi_call_empresa_conf_id, tovi_work_colaborador_conf_id,
  agent_event_id, chat_1_info)
VALUES (1, 2, 12, '{"event_id":1}');

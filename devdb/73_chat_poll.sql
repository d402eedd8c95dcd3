-- What the poll of the customers' chat messages reads: the chat's customer
-- columns and, on the history row, its queue, the queue wait and whether the
-- platform connected or ended the chat.

ALTER TABLE tovi_core_contatos_chat_ctrl
  ADD COLUMN IF NOT EXISTS nome TEXT NULL,
  ADD COLUMN IF NOT EXISTS email TEXT NULL,
  ADD COLUMN IF NOT EXISTS assunto TEXT NULL,
  ADD COLUMN IF NOT EXISTS cpf TEXT NULL,
  ADD COLUMN IF NOT EXISTS pedido TEXT NULL,
  ADD COLUMN IF NOT EXISTS codigo TEXT NULL,
  ADD COLUMN IF NOT EXISTS is_web_url TEXT NULL;

ALTER TABLE tovi_core_contatos_chat_hist
  ADD COLUMN IF NOT EXISTS tovi_pabx_serv_fila_universal_ctr_id INT NULL,
  ADD COLUMN IF NOT EXISTS is_queue_connect_act INT NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS is_queue_waiting_time_during INT NULL,
  ADD COLUMN IF NOT EXISTS is_queue_disconnect_act CHAR(1) NOT NULL DEFAULT 'N',
  ADD COLUMN IF NOT EXISTS is_queue_disconnect_por TEXT NULL;

-- The customer leaves the chat, as the chat platform records it: a system
-- message with TEXT (the poll delivers the leaving with it), the chat ended
-- on the platform's side by the caller, and the agent's talk time up to now.
DROP PROCEDURE IF EXISTS spDevChatCustomerLeaves;
DELIMITER //
CREATE PROCEDURE spDevChatCustomerLeaves(IN p_hist BIGINT, IN p_text TEXT)
BEGIN
  INSERT INTO tovi_core_contatos_chat_msg (datahora, tipo, mime_type, mensagem, tovi_core_contatos_chat_hist_id)
  VALUES (NOW(), 4, 'text/plain', REPLACE(TO_BASE64(p_text), '\n', ''), p_hist);
  UPDATE tovi_core_contatos_chat_hist SET is_queue_disconnect_act = 'Y', is_queue_disconnect_por = 'COMPLETECALLER',
    is_queue_time_answered = IF(is_queue_connect_act = 1 AND is_queue_time_answered IS NULL,
                                TIMESTAMPDIFF(SECOND, datahora, NOW()), is_queue_time_answered)
    WHERE id = p_hist;
END //
DELIMITER ;

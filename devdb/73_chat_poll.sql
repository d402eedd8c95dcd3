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

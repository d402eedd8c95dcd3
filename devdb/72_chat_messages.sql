-- The messages of the chats: the agent's are inserted by the client, the
-- customers' by the platform; both are read in the order of their ids.

CREATE TABLE IF NOT EXISTS tovi_core_contatos_chat_msg (
  id BIGINT AUTO_INCREMENT PRIMARY KEY
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

ALTER TABLE tovi_core_contatos_chat_msg
  ADD COLUMN IF NOT EXISTS datahora DATETIME NULL,
  ADD COLUMN IF NOT EXISTS tipo INT NULL,
  ADD COLUMN IF NOT EXISTS mime_type VARCHAR(255) NULL,
  ADD COLUMN IF NOT EXISTS mensagem MEDIUMTEXT NULL,
  ADD COLUMN IF NOT EXISTS file_name TEXT NULL,
  ADD COLUMN IF NOT EXISTS internal_file_name TEXT NULL,
  ADD COLUMN IF NOT EXISTS base64_file LONGTEXT NULL,
  ADD COLUMN IF NOT EXISTS tovi_core_contatos_chat_hist_id BIGINT NULL,
  ADD COLUMN IF NOT EXISTS duracao_resposta_tmp INT NULL,
  ADD INDEX IF NOT EXISTS ix_hist_id (tovi_core_contatos_chat_hist_id, id);

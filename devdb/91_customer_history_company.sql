-- A chat's control row belongs to a company, as a call's does: the customer
-- history of a call lists the chats of the agent's own company only. Rows made
-- without one (the chat procedures of the development platform) are the demo
-- company's.
ALTER TABLE tovi_core_contatos_chat_ctrl
  ADD COLUMN IF NOT EXISTS tovi_call_empresa_conf_id INT NULL DEFAULT 1;

UPDATE tovi_core_contatos_chat_ctrl SET tovi_call_empresa_conf_id = 1
 WHERE id BETWEEN 520000 AND 520099;

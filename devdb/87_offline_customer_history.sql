-- What a customer's history reads of the offline messages: the conversation's
-- day, phone, document, order and copies, and each message's classification.
-- A conversation takes its day when it is written.
ALTER TABLE tovi_core_contatos_msg_ctrl
  ADD COLUMN IF NOT EXISTS datahora DATETIME NULL DEFAULT CURRENT_TIMESTAMP,
  ADD COLUMN IF NOT EXISTS data DATE NULL DEFAULT (CURRENT_DATE),
  ADD COLUMN IF NOT EXISTS telefone VARCHAR(255) NULL,
  ADD COLUMN IF NOT EXISTS nome TEXT NULL,
  ADD COLUMN IF NOT EXISTS email TEXT NULL,
  ADD COLUMN IF NOT EXISTS email_to TEXT NULL,
  ADD COLUMN IF NOT EXISTS email_cc TEXT NULL,
  ADD COLUMN IF NOT EXISTS email_bcc TEXT NULL,
  ADD COLUMN IF NOT EXISTS cpf VARCHAR(255) NULL,
  ADD COLUMN IF NOT EXISTS pedido VARCHAR(255) NULL,
  ADD KEY IF NOT EXISTS ix_customer (tovi_vcrm_cliente_conf_id, data);

ALTER TABLE tovi_core_contatos_msg_hist
  ADD COLUMN IF NOT EXISTS tovi_pabx_serv_fila_universal_classificacao_conf_id INT NULL,
  ADD COLUMN IF NOT EXISTS tovi_pabx_serv_fila_universal_classificacao_sub_conf_id INT NULL,
  ADD KEY IF NOT EXISTS ix_sender (email(191));

-- The demo conversations carry the day and sender of their first message.
UPDATE tovi_core_contatos_msg_ctrl c
  JOIN (SELECT tovi_core_contatos_ctrl_msg_id AS ctrl_id, MIN(datahora) AS first_at, MIN(email) AS sender,
               MIN(nome) AS sender_name
        FROM tovi_core_contatos_msg_hist GROUP BY tovi_core_contatos_ctrl_msg_id) h ON h.ctrl_id = c.id
  SET c.datahora = COALESCE(h.first_at, c.datahora), c.data = DATE(COALESCE(h.first_at, c.datahora)),
      c.email = h.sender, c.nome = h.sender_name;

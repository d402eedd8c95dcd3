-- What a contact save writes besides the columns the lists and views read:
-- the main row's update time and forward columns, and the agent's note with
-- the agent's organisation.
ALTER TABLE tovi_vcrm_cliente_conf
  ADD COLUMN IF NOT EXISTS atualizado DATETIME NULL,
  ADD COLUMN IF NOT EXISTS xfer_act CHAR(1) NOT NULL DEFAULT 'N',
  ADD COLUMN IF NOT EXISTS xfer_datahora DATETIME NULL,
  ADD COLUMN IF NOT EXISTS xfer_atribuido_por VARCHAR(20) NULL;

ALTER TABLE tovi_vcrm_cliente_contato_hist
  ADD COLUMN IF NOT EXISTS sup_tovi_work_colaborador_conf_id INT NULL,
  ADD COLUMN IF NOT EXISTS tovi_work_equipe_conf_id INT NULL,
  ADD COLUMN IF NOT EXISTS tovi_call_operacao_conf_id INT NULL,
  ADD COLUMN IF NOT EXISTS tovi_call_departamento_conf_id INT NULL,
  ADD COLUMN IF NOT EXISTS tovi_call_empresa_conf_id INT NULL,
  ADD COLUMN IF NOT EXISTS anotacao TEXT NULL;

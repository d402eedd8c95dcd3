-- What the lead view reads of a lead besides the list's columns.
ALTER TABLE tovi_disc_mailing_new_list
  ADD COLUMN IF NOT EXISTS is_last_dial_data DATETIME NULL;

-- The notes agents write on a lead; only active rows are shown.
CREATE TABLE IF NOT EXISTS tovi_disc_mailing_new_list_hist (
  id INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  active CHAR(1) NOT NULL DEFAULT 'Y',
  tovi_disc_mailing_new_list_id BIGINT NOT NULL,
  tovi_work_colaborador_conf_id VARCHAR(20) NULL,
  sup_tovi_work_colaborador_conf_id INT NULL,
  tovi_work_equipe_conf_id INT NULL,
  tovi_call_operacao_conf_id INT NULL,
  tovi_call_departamento_conf_id INT NULL,
  tovi_call_empresa_conf_id INT NULL,
  datahora DATETIME NULL,
  anotacao TEXT NULL,
  KEY ix_lead_notes (tovi_disc_mailing_new_list_id)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- What the lead view writes on the lead row: the reason of a removal and the
-- forward to another agent.
ALTER TABLE tovi_disc_mailing_new_list
  ADD COLUMN IF NOT EXISTS motivo INT NULL,
  ADD COLUMN IF NOT EXISTS xfer_act CHAR(1) NOT NULL DEFAULT 'N',
  ADD COLUMN IF NOT EXISTS xfer_datahora DATETIME NULL,
  ADD COLUMN IF NOT EXISTS xfer_atribuido_por VARCHAR(20) NULL;

-- The ring-no-answer and NPS histories the self-management pages read: the
-- calls that rang at an agent unanswered (joined to the call history by number
-- and linked call id) and the survey forms recorded for an agent. agente1
-- (id 2) had yesterday one call answered later, one that rang twice without
-- answer, one rejected by the agent and one never seen in the call history,
-- and three forms: about a contact, a lead and nobody.

CREATE TABLE IF NOT EXISTS tovi_rept_pabx_serv_fila_universal_ringnoanswer_hist (
  id BIGINT AUTO_INCREMENT PRIMARY KEY,
  data DATE NULL,
  hora TIME NULL,
  telefone VARCHAR(255) NULL,
  linkedid VARCHAR(255) NULL,
  is_tipo INT NOT NULL DEFAULT 0,
  tovi_work_colaborador_conf_id INT NULL,
  KEY ix_agent_day (tovi_work_colaborador_conf_id, data)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

ALTER TABLE tovi_core_contatos_hist
  ADD COLUMN IF NOT EXISTS call_action INT NULL,
  ADD COLUMN IF NOT EXISTS is_cdr_linkedid VARCHAR(255) NULL;

CREATE TABLE IF NOT EXISTS tovi_form_hist (id BIGINT NOT NULL AUTO_INCREMENT PRIMARY KEY)
  ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
ALTER TABLE tovi_form_hist
  ADD COLUMN IF NOT EXISTS datahora DATETIME NULL,
  ADD COLUMN IF NOT EXISTS data DATE NULL,
  ADD COLUMN IF NOT EXISTS hora TIME NULL,
  ADD COLUMN IF NOT EXISTS perg01 TEXT NULL,
  ADD COLUMN IF NOT EXISTS resp01 TEXT NULL,
  ADD COLUMN IF NOT EXISTS perg02 TEXT NULL,
  ADD COLUMN IF NOT EXISTS resp02 TEXT NULL,
  ADD COLUMN IF NOT EXISTS perg03 TEXT NULL,
  ADD COLUMN IF NOT EXISTS resp03 TEXT NULL,
  ADD COLUMN IF NOT EXISTS perg04 TEXT NULL,
  ADD COLUMN IF NOT EXISTS resp04 TEXT NULL,
  ADD COLUMN IF NOT EXISTS perg05 TEXT NULL,
  ADD COLUMN IF NOT EXISTS resp05 TEXT NULL,
  ADD COLUMN IF NOT EXISTS perg06 TEXT NULL,
  ADD COLUMN IF NOT EXISTS resp06 TEXT NULL,
  ADD COLUMN IF NOT EXISTS perg07 TEXT NULL,
  ADD COLUMN IF NOT EXISTS resp07 TEXT NULL,
  ADD COLUMN IF NOT EXISTS perg08 TEXT NULL,
  ADD COLUMN IF NOT EXISTS resp08 TEXT NULL,
  ADD COLUMN IF NOT EXISTS perg09 TEXT NULL,
  ADD COLUMN IF NOT EXISTS resp09 TEXT NULL,
  ADD COLUMN IF NOT EXISTS perg10 TEXT NULL,
  ADD COLUMN IF NOT EXISTS resp10 TEXT NULL,
  ADD COLUMN IF NOT EXISTS perg11 TEXT NULL,
  ADD COLUMN IF NOT EXISTS resp11 TEXT NULL,
  ADD COLUMN IF NOT EXISTS perg12 TEXT NULL,
  ADD COLUMN IF NOT EXISTS resp12 TEXT NULL,
  ADD COLUMN IF NOT EXISTS perg13 TEXT NULL,
  ADD COLUMN IF NOT EXISTS resp13 TEXT NULL,
  ADD COLUMN IF NOT EXISTS perg14 TEXT NULL,
  ADD COLUMN IF NOT EXISTS resp14 TEXT NULL,
  ADD COLUMN IF NOT EXISTS perg15 TEXT NULL,
  ADD COLUMN IF NOT EXISTS resp15 TEXT NULL,
  ADD COLUMN IF NOT EXISTS perg16 TEXT NULL,
  ADD COLUMN IF NOT EXISTS resp16 TEXT NULL,
  ADD COLUMN IF NOT EXISTS perg17 TEXT NULL,
  ADD COLUMN IF NOT EXISTS resp17 TEXT NULL,
  ADD COLUMN IF NOT EXISTS perg18 TEXT NULL,
  ADD COLUMN IF NOT EXISTS resp18 TEXT NULL,
  ADD COLUMN IF NOT EXISTS perg19 TEXT NULL,
  ADD COLUMN IF NOT EXISTS resp19 TEXT NULL,
  ADD COLUMN IF NOT EXISTS perg20 TEXT NULL,
  ADD COLUMN IF NOT EXISTS resp20 TEXT NULL,
  ADD COLUMN IF NOT EXISTS tipo VARCHAR(16) NULL,
  ADD COLUMN IF NOT EXISTS tipo_id BIGINT NULL,
  ADD COLUMN IF NOT EXISTS tovi_form_steps_id BIGINT NULL,
  ADD COLUMN IF NOT EXISTS tovi_form_conf_id INT NULL,
  ADD COLUMN IF NOT EXISTS tovi_work_colaborador_conf_id INT NULL;

DELETE FROM tovi_rept_pabx_serv_fila_universal_ringnoanswer_hist WHERE id BETWEEN 5701 AND 5705;
INSERT INTO tovi_rept_pabx_serv_fila_universal_ringnoanswer_hist (id, data, hora, telefone, linkedid, is_tipo,
  tovi_work_colaborador_conf_id)
VALUES (5701, CURDATE() - INTERVAL 1 DAY, '09:12:00', '11987650001', 'demo-rna-1', 0, 2),
       (5702, CURDATE() - INTERVAL 1 DAY, '10:40:00', '11987650002', 'demo-rna-2', 0, 2),
       (5703, CURDATE() - INTERVAL 1 DAY, '10:41:00', '11987650002', 'demo-rna-2', 0, 2),
       (5704, CURDATE() - INTERVAL 1 DAY, '14:05:00', '21333300003', 'demo-rna-3', 1, 2),
       (5705, CURDATE() - INTERVAL 1 DAY, '16:30:00', '31444400004', 'demo-rna-4', 0, 2);

DELETE FROM tovi_core_contatos_hist WHERE id BETWEEN 5701 AND 5704;
INSERT INTO tovi_core_contatos_hist (id, datahora, data, hora, telefone, tovi_work_colaborador_conf_id,
  tovi_call_empresa_conf_id, call_action, is_cdr_linkedid)
VALUES (5701, CONCAT(CURDATE() - INTERVAL 1 DAY, ' 09:12:30'), CURDATE() - INTERVAL 1 DAY, '09:12:30', '11987650001', 2,
        1, 1, 'demo-rna-1'),
       (5702, CONCAT(CURDATE() - INTERVAL 1 DAY, ' 10:40:00'), CURDATE() - INTERVAL 1 DAY, '10:40:00', '11987650002', 2,
        1, 3, 'demo-rna-2'),
       (5703, CONCAT(CURDATE() - INTERVAL 1 DAY, ' 10:41:00'), CURDATE() - INTERVAL 1 DAY, '10:41:00', '11987650002', 2,
        1, 3, 'demo-rna-2'),
       (5704, CONCAT(CURDATE() - INTERVAL 1 DAY, ' 14:05:00'), CURDATE() - INTERVAL 1 DAY, '14:05:00', '21333300003', 2,
        1, 4, 'demo-rna-3');

DELETE FROM tovi_form_hist WHERE id BETWEEN 5701 AND 5703;
INSERT INTO tovi_form_hist (id, datahora, data, hora, perg01, resp01, perg02, resp02, perg03, resp03, tipo, tipo_id,
  tovi_form_steps_id, tovi_form_conf_id, tovi_work_colaborador_conf_id)
VALUES (5701, CONCAT(CURDATE() - INTERVAL 1 DAY, ' 09:20:00'), CURDATE() - INTERVAL 1 DAY, '09:20:00',
        'De 0 a 10, quanto recomendaria a empresa?', '9', 'O problema foi resolvido?', 'Sim', NULL, NULL,
        'CONTACT', 7, 1, 1, 2),
       (5702, CONCAT(CURDATE() - INTERVAL 1 DAY, ' 11:02:00'), CURDATE() - INTERVAL 1 DAY, '11:02:00',
        'De 0 a 10, quanto recomendaria a empresa?', '6', 'O problema foi resolvido?', 'Não',
        'O que poderíamos ter feito melhor no seu atendimento de hoje?',
        'Retornar a ligação no horário combinado e explicar as condições da proposta com mais calma.',
        'LEAD', 960001, 2, 1, 2),
       (5703, CONCAT(CURDATE() - INTERVAL 1 DAY, ' 15:45:00'), CURDATE() - INTERVAL 1 DAY, '15:45:00',
        'De 0 a 10, quanto recomendaria a empresa?', '10', NULL, NULL, NULL, NULL, 'UNDEFINED', 0, 3, 1, 2);

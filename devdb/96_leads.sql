-- The leads work list of the demo agent (4901): the list's columns and
-- indexes, a preview campaign on the sales queue (the demo campaign's tipo
-- 'P' is no preview campaign and is never listed), two mailings (one with a
-- one-minute service time), the agent's own leads, a pool the agent's queue
-- draws from, two leads that share a number, and the pool's procedures.

ALTER TABLE tovi_disc_mailing_new_list
  ADD COLUMN IF NOT EXISTS active CHAR(1) NOT NULL DEFAULT 'Y',
  ADD COLUMN IF NOT EXISTS cpf VARCHAR(32) NULL,
  ADD COLUMN IF NOT EXISTS pedido VARCHAR(64) NULL,
  ADD COLUMN IF NOT EXISTS is_importacao_datahora DATETIME NULL,
  ADD COLUMN IF NOT EXISTS is_importacao_data DATE NULL,
  ADD COLUMN IF NOT EXISTS is_origem INT NULL,
  ADD COLUMN IF NOT EXISTS is_agendamento_act CHAR(1) NOT NULL DEFAULT 'N',
  ADD COLUMN IF NOT EXISTS is_agendamento_data DATE NULL,
  ADD COLUMN IF NOT EXISTS is_agendamento_hora TIME NULL,
  ADD COLUMN IF NOT EXISTS visualizado_act CHAR(1) NOT NULL DEFAULT 'N',
  ADD COLUMN IF NOT EXISTS contatado_act CHAR(1) NOT NULL DEFAULT 'N',
  ADD COLUMN IF NOT EXISTS contatado_data DATETIME NULL,
  ADD COLUMN IF NOT EXISTS distribuido_data DATETIME NULL,
  ADD COLUMN IF NOT EXISTS is_retry INT NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS tovi_pabx_serv_fila_universal_ctr_id INT NULL,
  ADD COLUMN IF NOT EXISTS tovi_pabx_serv_fila_universal_classificacao_conf_id INT NULL,
  ADD COLUMN IF NOT EXISTS tovi_pabx_serv_fila_universal_classificacao_sub_conf_id INT NULL,
  ADD COLUMN IF NOT EXISTS pinned_list CHAR(1) NOT NULL DEFAULT 'N',
  ADD COLUMN IF NOT EXISTS tovi_vcrm_cliente_conf_id INT NULL,
  ADD COLUMN IF NOT EXISTS tovi_work_colaborador_conf_id VARCHAR(20) NULL,
  ADD COLUMN IF NOT EXISTS tovi_call_empresa_conf_id INT NULL,
  ADD INDEX IF NOT EXISTS ix_leads_agent_list (tovi_work_colaborador_conf_id, active, tovi_disc_mailing_conf_id, id),
  ADD INDEX IF NOT EXISTS ix_leads_pool (tovi_work_colaborador_conf_id, tovi_disc_campanha_conf_id, active, id),
  ADD INDEX IF NOT EXISTS ix_leads_contacted (contatado_act, contatado_data);
ALTER TABLE tovi_disc_mailing_new_list_tel
  ADD INDEX IF NOT EXISTS ix_lead_phones (tovi_disc_mailing_new_list_id),
  ADD INDEX IF NOT EXISTS ix_lead_phone_number (telefone);

CREATE TABLE IF NOT EXISTS tovi_vcrm_sales_pedido_ctrl (id INT NOT NULL AUTO_INCREMENT PRIMARY KEY)
  ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
ALTER TABLE tovi_vcrm_sales_pedido_ctrl
  ADD COLUMN IF NOT EXISTS tovi_vcrm_cliente_conf_id INT NULL,
  ADD COLUMN IF NOT EXISTS tovi_vcrm_sales_pedido_status_conf_id INT NULL,
  ADD INDEX IF NOT EXISTS ix_order_contact (tovi_vcrm_cliente_conf_id);

DELETE FROM tovi_disc_campanha_conf WHERE id = 96;
INSERT INTO tovi_disc_campanha_conf (id, active, descricao, estado, inicio, termino, tipo, prioridade,
  tovi_pabx_serv_fila_universal_ctr_id, tovi_call_empresa_conf_id, tovi_call_empresa_calendario_conf_id,
  painel_agente_campo_01, painel_agente_campo_02)
VALUES (96, 'Y', 'Preview Vendas', 'A', '2026-01-01', '2027-12-31', 'PREVIEW', 1, 1, 1, 1, 'Plano', 'Cidade');

DELETE FROM tovi_disc_mailing_conf WHERE id IN (96, 97);
INSERT INTO tovi_disc_mailing_conf (id, active, descricao, inicio, termino, prioridade, peso, indexar,
  lead_persistenciap_qde, lead_status_1, lead_status_2, lead_status_3, lead_status_4, lead_status_5, lead_sla_act,
  lead_sla_tmp, lead_expirar_act, lead_expirar_tmp, tovi_call_empresa_conf_id, tovi_disc_campanha_conf_id)
VALUES (96, 'Y', 'Leads Preview', '2026-01-01', '2027-12-31', 1, 10, 'CPF', 3, '00:30:00', '01:00:00',
        '04:00:00', '24:00:00', '72:00:00', 'N', NULL, 'N', NULL, 1, 96),
       (97, 'Y', 'Leads SLA Curto', '2026-01-01', '2027-12-31', 1, 10, 'CPF', 2, '00:30:00', '01:00:00',
        '04:00:00', '24:00:00', '72:00:00', 'Y', '00:01:00', 'N', NULL, 1, 96);

-- Leads 960001-960012 are the agent's, 960101-960130 wait in the pool,
-- 960201 belongs to another agent, 960301 is of the demo 'P' campaign.
DELETE FROM tovi_disc_mailing_new_list_tel WHERE tovi_disc_mailing_new_list_id BETWEEN 960000 AND 960999;
DELETE FROM tovi_disc_mailing_new_list WHERE id BETWEEN 960000 AND 960999;
INSERT INTO tovi_disc_mailing_new_list (id, active, nome, cpf, email, pedido, is_importacao_datahora, is_importacao_data,
  is_origem, visualizado_act, contatado_act, distribuido_data, is_retry, tovi_pabx_serv_fila_universal_ctr_id,
  tovi_disc_campanha_conf_id, tovi_disc_mailing_conf_id, tovi_work_colaborador_conf_id, tovi_call_empresa_conf_id,
  pinned_list)
SELECT 960000 + k, 'Y', ELT(k, 'Ana Paula Souza', 'Bruno Teixeira', 'Carla Menezes', 'Diego Farias', 'Elisa Rocha',
         'Fábio Nunes', 'Gabriela Lins', 'Heitor Campos', 'Isabela Prado', 'João Victor Reis', 'Karen O''Hara',
         'Luís 50%_off'),
       LPAD(k * 111, 11, '0'), CONCAT('lead', k, '@preview.demo.test'), CONCAT('PED-96', k),
       NOW() - INTERVAL (k * 1500) SECOND, CURDATE(), 1 + k % 8, IF(k % 3 = 0, 'Y', 'N'), IF(k % 4 = 0, 'Y', 'N'),
       NOW() - INTERVAL 10 MINUTE, IF(k = 12, 3, k % 2), 1, 96, 96, '4901', 1, IF(k = 5, 'Y', 'N')
FROM (SELECT 1 k UNION SELECT 2 UNION SELECT 3 UNION SELECT 4 UNION SELECT 5 UNION SELECT 6 UNION SELECT 7
      UNION SELECT 8 UNION SELECT 9 UNION SELECT 10 UNION SELECT 11 UNION SELECT 12) n;
-- A lead of the short-SLA mailing handed over five minutes ago: expired.
UPDATE tovi_disc_mailing_new_list SET tovi_disc_mailing_conf_id = 97, nome = 'Marta Expirada',
  distribuido_data = NOW() - INTERVAL 5 MINUTE WHERE id = 960010;
INSERT INTO tovi_disc_mailing_new_list (id, active, nome, is_importacao_datahora, is_importacao_data, is_origem,
  distribuido_data, tovi_pabx_serv_fila_universal_ctr_id, tovi_disc_campanha_conf_id, tovi_disc_mailing_conf_id,
  tovi_work_colaborador_conf_id, tovi_call_empresa_conf_id)
SELECT 960100 + k, 'Y', CONCAT('Lead do Pool ', k), NOW() - INTERVAL 1 HOUR, CURDATE(), 1, NULL, 1, 96, 96, NULL, 1
FROM (SELECT a.k + 10 * b.k + 1 k FROM (SELECT 0 k UNION SELECT 1 UNION SELECT 2 UNION SELECT 3 UNION SELECT 4
        UNION SELECT 5 UNION SELECT 6 UNION SELECT 7 UNION SELECT 8 UNION SELECT 9) a,
      (SELECT 0 k UNION SELECT 1 UNION SELECT 2) b) n;
INSERT INTO tovi_disc_mailing_new_list (id, active, nome, is_importacao_datahora, is_importacao_data, is_origem,
  distribuido_data, tovi_pabx_serv_fila_universal_ctr_id, tovi_disc_campanha_conf_id, tovi_disc_mailing_conf_id,
  tovi_work_colaborador_conf_id, tovi_call_empresa_conf_id, contatado_act, contatado_data)
VALUES (960201, 'Y', 'Otávio de Outro Agente', NOW(), CURDATE(), 1, NOW(), 1, 96, 96, '2', 1, 'Y', NOW()),
       (960301, 'Y', 'Campanha Não Preview', NOW(), CURDATE(), 1, NOW(), 1, 1, 96, '4901', 1, 'N', NULL);
INSERT INTO tovi_disc_mailing_new_list_tel (active, tovi_disc_mailing_new_list_id, indice, telefone)
SELECT 'Y', id, 1, CONCAT('1196000', LPAD(id - 960000, 4, '0')) FROM tovi_disc_mailing_new_list
WHERE id BETWEEN 960001 AND 960012 OR id BETWEEN 960101 AND 960130 OR id IN (960201, 960301);
INSERT INTO tovi_disc_mailing_new_list_tel (active, tovi_disc_mailing_new_list_id, indice, telefone)
VALUES ('Y', 960001, 2, '1133960001');
-- Two leads of the agent share a number.
UPDATE tovi_disc_mailing_new_list_tel SET telefone = '11955550000'
WHERE tovi_disc_mailing_new_list_id IN (960002, 960003) AND indice = 1;

-- Hands the agent up to p_count pool leads of the preview campaigns of the
-- queues given (and of the origins, when any). One statement, so two agents
-- asking at once never share a lead.
DROP PROCEDURE IF EXISTS spLeadRequest;
DELIMITER //
CREATE PROCEDURE spLeadRequest(IN p_agent TEXT, IN p_count INT, IN p_queues TEXT, IN p_origins TEXT)
BEGIN
  CALL spDevRecordCall('spLeadRequest', CONCAT_WS('|', COALESCE(p_agent, 'NULL'), COALESCE(p_count, 'NULL'),
    COALESCE(p_queues, 'NULL'), COALESCE(p_origins, 'NULL')));
  IF p_count > 0 THEN
    UPDATE tovi_disc_mailing_new_list
       SET tovi_work_colaborador_conf_id = p_agent, distribuido_data = NOW()
     WHERE tovi_work_colaborador_conf_id IS NULL AND active = 'Y'
       AND tovi_disc_campanha_conf_id IN (
         SELECT c.id FROM tovi_disc_campanha_conf c
          WHERE c.active = 'Y' AND UPPER(TRIM(c.tipo)) = 'PREVIEW'
            AND FIND_IN_SET(c.tovi_pabx_serv_fila_universal_ctr_id, REPLACE(COALESCE(p_queues, ''), ' ', '')) > 0)
       AND (TRIM(COALESCE(p_origins, '')) = ''
            OR FIND_IN_SET(is_origem, REPLACE(p_origins, ' ', '')) > 0)
     ORDER BY id
     LIMIT p_count;
  END IF;
END //
DELIMITER ;

DROP PROCEDURE IF EXISTS spLeadRequestCancel;
DELIMITER //
CREATE PROCEDURE spLeadRequestCancel(IN p_agent TEXT, IN p_reason INT)
BEGIN
  CALL spDevRecordCall('spLeadRequestCancel', CONCAT_WS('|', COALESCE(p_agent, 'NULL'), COALESCE(p_reason, 'NULL')));
END //
DELIMITER ;

-- A blocked lead leaves the agent's list: it becomes inactive.
DROP PROCEDURE IF EXISTS spLeadBlock;
DELIMITER //
CREATE PROCEDURE spLeadBlock(IN p_agent TEXT, IN p_lead TEXT, IN p_reason INT)
BEGIN
  CALL spDevRecordCall('spLeadBlock', CONCAT_WS('|', COALESCE(p_agent, 'NULL'), COALESCE(p_lead, 'NULL'),
    COALESCE(p_reason, 'NULL')));
  UPDATE tovi_disc_mailing_new_list SET active = 'N' WHERE id = p_lead AND tovi_work_colaborador_conf_id = p_agent;
END //
DELIMITER ;

-- Adds a phone to a lead and answers its id, read on the same connection.
DROP PROCEDURE IF EXISTS spLeadPhoneInsert;
DELIMITER //
CREATE PROCEDURE spLeadPhoneInsert(IN p_agent TEXT, IN p_lead TEXT, IN p_mailing TEXT, IN p_phone_id TEXT,
  IN p_number TEXT)
BEGIN
  CALL spDevRecordCall('spLeadPhoneInsert', CONCAT_WS('|', COALESCE(p_agent, 'NULL'), COALESCE(p_lead, 'NULL'),
    COALESCE(p_mailing, 'NULL'), COALESCE(p_phone_id, 'NULL'), COALESCE(p_number, 'NULL')));
  INSERT INTO tovi_disc_mailing_new_list_tel (active, tovi_disc_mailing_new_list_id, indice, telefone)
  SELECT 'Y', p_lead, COALESCE(MAX(indice), 0) + 1, p_number FROM tovi_disc_mailing_new_list_tel
   WHERE tovi_disc_mailing_new_list_id = p_lead;
  SELECT LAST_INSERT_ID() AS id;
END //
DELIMITER ;

-- The dial result: the lead and the phone are marked dialled.
DROP PROCEDURE IF EXISTS spLeadPreviewUpdate;
DELIMITER //
CREATE PROCEDURE spLeadPreviewUpdate(
  IN p_lead_id TEXT,
  IN p_phone_id TEXT,
  IN p_call_datetime TEXT,
  IN p_dial_status TEXT)
BEGIN
  CALL spDevRecordCall('spLeadPreviewUpdate', CONCAT_WS('|', COALESCE(p_lead_id, 'NULL'), COALESCE(p_phone_id, 'NULL'),
    COALESCE(p_call_datetime, 'NULL'), COALESCE(p_dial_status, 'NULL')));
  UPDATE tovi_disc_mailing_new_list SET contatado_act = 'Y', contatado_data = NOW(), is_retry = is_retry + 1,
    is_last_dial_data = NOW()
   WHERE id = p_lead_id;
  UPDATE tovi_disc_mailing_new_list_tel SET is_retry = is_retry + 1, is_last_dial_data = NOW()
   WHERE id = p_phone_id AND tovi_disc_mailing_new_list_id = p_lead_id;
END //
DELIMITER ;

-- What agents did with a lead: viewed, edited, dialled, forwarded it.
CREATE TABLE IF NOT EXISTS tovi_disc_mailing_new_list_step_hist (
  id INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  tovi_disc_mailing_new_list_id BIGINT NOT NULL,
  tovi_work_colaborador_conf_id VARCHAR(20) NULL,
  sup_tovi_work_colaborador_conf_id INT NULL,
  tovi_work_equipe_conf_id INT NULL,
  tovi_call_operacao_conf_id INT NULL,
  tovi_call_departamento_conf_id INT NULL,
  tovi_call_empresa_conf_id INT NULL,
  datahora DATETIME NULL,
  evento VARCHAR(50) NULL,
  dados TEXT NULL,
  KEY ix_lead_events (tovi_disc_mailing_new_list_id)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
-- The server marks a lead viewed once an agent's view of it is recorded, so
-- the next read of the list shows it viewed.
DROP TRIGGER IF EXISTS trg_dev_lead_viewed;
CREATE TRIGGER trg_dev_lead_viewed AFTER INSERT ON tovi_disc_mailing_new_list_step_hist FOR EACH ROW
  UPDATE tovi_disc_mailing_new_list SET visualizado_act = 'Y'
  WHERE NEW.evento = 'viewData' AND id = NEW.tovi_disc_mailing_new_list_id;

-- The demo team dials its leads by hand from the lead view and keeps their
-- numbers there (the dial image beside each phone, "+ Adicionar" and
-- "- Remover").
UPDATE tovi_work_equipe_conf SET lead_manualdial_act = 'Y' WHERE id = 1;

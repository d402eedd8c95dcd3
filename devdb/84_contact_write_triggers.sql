-- Development triggers on the contact tables: every insert and update of a
-- contact, phone, e-mail or address row is recorded with its table and row id
-- in the call log, so tests see exactly which rows a save touched.
DROP PROCEDURE IF EXISTS spDevRecordRowWrite;
DELIMITER //
CREATE PROCEDURE spDevRecordRowWrite(IN p_kind VARCHAR(10), IN p_table VARCHAR(64), IN p_id INT)
BEGIN
  INSERT INTO tovi_kytagent_dev_call_log (proc_name, arguments) VALUES (CONCAT('row', p_kind, ':', p_table), p_id);
END //
DELIMITER ;

DROP TRIGGER IF EXISTS trg_dev_cliente_ins;
DROP TRIGGER IF EXISTS trg_dev_cliente_upd;
DROP TRIGGER IF EXISTS trg_dev_telefone_ins;
DROP TRIGGER IF EXISTS trg_dev_telefone_upd;
DROP TRIGGER IF EXISTS trg_dev_email_ins;
DROP TRIGGER IF EXISTS trg_dev_email_upd;
DROP TRIGGER IF EXISTS trg_dev_endereco_ins;
DROP TRIGGER IF EXISTS trg_dev_endereco_upd;
CREATE TRIGGER trg_dev_cliente_ins AFTER INSERT ON tovi_vcrm_cliente_conf FOR EACH ROW
  CALL spDevRecordRowWrite('Insert', 'tovi_vcrm_cliente_conf', NEW.id);
-- The server's own mark of a contact viewed (below) is no write of the program's.
DELIMITER //
CREATE TRIGGER trg_dev_cliente_upd AFTER UPDATE ON tovi_vcrm_cliente_conf FOR EACH ROW
  IF @kyt_dev_marking_viewed IS NULL THEN
    CALL spDevRecordRowWrite('Update', 'tovi_vcrm_cliente_conf', NEW.id);
  END IF //
DELIMITER ;
CREATE TRIGGER trg_dev_telefone_ins AFTER INSERT ON tovi_vcrm_cliente_telefone_conf FOR EACH ROW
  CALL spDevRecordRowWrite('Insert', 'tovi_vcrm_cliente_telefone_conf', NEW.id);
CREATE TRIGGER trg_dev_telefone_upd AFTER UPDATE ON tovi_vcrm_cliente_telefone_conf FOR EACH ROW
  CALL spDevRecordRowWrite('Update', 'tovi_vcrm_cliente_telefone_conf', NEW.id);
CREATE TRIGGER trg_dev_email_ins AFTER INSERT ON tovi_vcrm_cliente_email_conf FOR EACH ROW
  CALL spDevRecordRowWrite('Insert', 'tovi_vcrm_cliente_email_conf', NEW.id);
CREATE TRIGGER trg_dev_email_upd AFTER UPDATE ON tovi_vcrm_cliente_email_conf FOR EACH ROW
  CALL spDevRecordRowWrite('Update', 'tovi_vcrm_cliente_email_conf', NEW.id);
CREATE TRIGGER trg_dev_endereco_ins AFTER INSERT ON tovi_vcrm_cliente_endereco_conf FOR EACH ROW
  CALL spDevRecordRowWrite('Insert', 'tovi_vcrm_cliente_endereco_conf', NEW.id);
CREATE TRIGGER trg_dev_endereco_upd AFTER UPDATE ON tovi_vcrm_cliente_endereco_conf FOR EACH ROW
  CALL spDevRecordRowWrite('Update', 'tovi_vcrm_cliente_endereco_conf', NEW.id);

-- The server marks a contact viewed once an agent's view of it is recorded,
-- as it does a lead, so the next read of the list shows it viewed.
DROP TRIGGER IF EXISTS trg_dev_contact_viewed;
DELIMITER //
CREATE TRIGGER trg_dev_contact_viewed AFTER INSERT ON tovi_vcrm_cliente_contato_step_hist FOR EACH ROW
BEGIN
  IF NEW.evento = 'viewData' THEN
    SET @kyt_dev_marking_viewed = 1;
    UPDATE tovi_vcrm_cliente_conf SET visualizado_act = 'Y'
    WHERE id = NEW.tovi_vcrm_cliente_conf_id AND visualizado_act <> 'Y';
    SET @kyt_dev_marking_viewed = NULL;
  END IF;
END //
DELIMITER ;

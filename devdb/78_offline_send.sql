-- Development versions of the procedures that store what the agent sends.
-- Each records its call, then does the least the desktop relies on: the files
-- wait under their UID until the message of the same UID takes them. A
-- subject of 'FAIL-PROCEDURE' makes the message procedures fail, so tests can
-- see that nothing of a failed send stays.
ALTER TABLE tovi_core_contatos_msg_files ADD COLUMN IF NOT EXISTS upload_uid VARCHAR(64) NULL,
  ADD KEY IF NOT EXISTS ix_upload (upload_uid);
-- Each message keeps the classification it was sent with; the customer's history shows it.
ALTER TABLE tovi_core_contatos_msg_hist
  ADD COLUMN IF NOT EXISTS tovi_pabx_serv_fila_universal_classificacao_conf_id INT NULL,
  ADD COLUMN IF NOT EXISTS tovi_pabx_serv_fila_universal_classificacao_sub_conf_id INT NULL;

DELIMITER //
CREATE OR REPLACE PROCEDURE spDevOfflineSendGuard(IN p_subject_original VARCHAR(1024))
BEGIN
  IF p_subject_original = 'FAIL-PROCEDURE' THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'spMensageria: refused by the development database';
  END IF;
END //

CREATE OR REPLACE PROCEDURE spMensageriaAttachment(IN p_agente VARCHAR(32), IN p_empresa INT, IN p_uid VARCHAR(64),
  IN p_mime VARCHAR(255), IN p_name VARCHAR(1024), IN p_blobfile LONGBLOB)
BEGIN
  CALL spDevRecordCall('spMensageriaAttachment',
    CONCAT_WS('|', p_agente, p_empresa, p_uid, p_mime, p_name, LENGTH(p_blobfile)));
  INSERT INTO tovi_core_contatos_msg_files (active, tovi_core_contatos_msg_hist_id, descricao, mime, arquivo, upload_uid)
  VALUES ('Y', NULL, p_name, p_mime, p_blobfile, p_uid);
END //

-- One sent message of a conversation, classified as the agent chose; its waiting files move to it.
CREATE OR REPLACE PROCEDURE spDevStoreSentMessage(IN p_ctrl INT, IN p_agente VARCHAR(32), IN p_uid VARCHAR(64),
  IN p_from VARCHAR(1024), IN p_dest1 TEXT, IN p_message LONGTEXT, IN p_count INT, IN p_class INT, IN p_subclass INT,
  OUT p_new_hist INT)
BEGIN
  INSERT INTO tovi_core_contatos_msg_hist (tovi_core_contatos_ctrl_msg_id, tovi_work_colaborador_conf_id, datahora,
    data, tipo, nome, email, email_to, mensagem, is_read, is_attachment,
    tovi_pabx_serv_fila_universal_classificacao_conf_id, tovi_pabx_serv_fila_universal_classificacao_sub_conf_id)
  VALUES (p_ctrl, CAST(p_agente AS INT), NOW(), CURDATE(), 2, p_from, p_from, p_dest1, p_message, 'Y', p_count,
    p_class, p_subclass);
  SET p_new_hist = LAST_INSERT_ID();
  UPDATE tovi_core_contatos_msg_files SET tovi_core_contatos_msg_hist_id = p_new_hist
  WHERE upload_uid = p_uid AND tovi_core_contatos_msg_hist_id IS NULL;
END //

-- The message answered or forwarded is marked and takes the classification its answer was sent with.
CREATE OR REPLACE PROCEDURE spDevMarkAnswered(IN p_hist VARCHAR(32), IN p_forwarded BOOLEAN, IN p_class INT,
  IN p_subclass INT)
BEGIN
  UPDATE tovi_core_contatos_msg_hist SET is_replied = IF(p_forwarded, is_replied, 'Y'),
    is_forwarded = IF(p_forwarded, 'Y', is_forwarded), tovi_pabx_serv_fila_universal_classificacao_conf_id = p_class,
    tovi_pabx_serv_fila_universal_classificacao_sub_conf_id = p_subclass
  WHERE id = CAST(p_hist AS INT);
END //

CREATE OR REPLACE PROCEDURE spMensageriaWriter_v2(IN p_agente VARCHAR(32), IN p_supervisor INT, IN p_equipe INT,
  IN p_operacao INT, IN p_departamento INT, IN p_empresa INT, IN p_uid VARCHAR(64), IN p_canal INT, IN p_engine INT,
  IN p_esender INT, IN p_from VARCHAR(1024), IN p_dest1 TEXT, IN p_dest2 TEXT, IN p_dest3 TEXT,
  IN p_reply_to VARCHAR(1024), IN p_subject TEXT, IN p_subject_original VARCHAR(1024), IN p_message LONGTEXT,
  IN p_count INT, IN p_queue INT, IN p_class INT, IN p_subclass INT)
BEGIN
  CALL spDevRecordCall('spMensageriaWriter_v2', CONCAT_WS('|', p_agente, p_empresa, p_uid, p_canal, p_engine,
    p_esender, p_from, p_dest1, p_dest2, p_dest3, p_reply_to, p_subject, p_subject_original, p_count, p_queue,
    p_class, p_subclass));
  CALL spDevOfflineSendGuard(p_subject_original);
  INSERT INTO tovi_core_contatos_msg_ctrl (tovi_work_colaborador_conf_id, tovi_call_empresa_conf_id,
    tovi_pabx_serv_fila_universal_ctr_id, tovi_atend_mensageria_conf_id, canal, assunto, assunto_original)
  VALUES (CAST(p_agente AS INT), p_empresa, p_queue, p_engine, p_canal, p_subject, p_subject_original);
  CALL spDevStoreSentMessage(LAST_INSERT_ID(), p_agente, p_uid, p_from, p_dest1, p_message, p_count, p_class,
    p_subclass, @dev_sent_hist);
END //

CREATE OR REPLACE PROCEDURE spMensageriaResponse(IN p_ctrl VARCHAR(32), IN p_hist VARCHAR(32), IN p_agente VARCHAR(32),
  IN p_empresa INT, IN p_uid VARCHAR(64), IN p_canal INT, IN p_engine INT, IN p_esender INT, IN p_from VARCHAR(1024),
  IN p_dest1 TEXT, IN p_dest2 TEXT, IN p_dest3 TEXT, IN p_reply_to VARCHAR(1024), IN p_subject TEXT,
  IN p_subject_original VARCHAR(1024), IN p_message LONGTEXT, IN p_count INT, IN p_queue INT, IN p_class INT,
  IN p_subclass INT)
BEGIN
  CALL spDevRecordCall('spMensageriaResponse', CONCAT_WS('|', p_ctrl, p_hist, p_agente, p_empresa, p_uid, p_canal,
    p_engine, p_esender, p_from, p_dest1, p_dest2, p_dest3, p_reply_to, p_subject, p_subject_original, p_count,
    p_queue, p_class, p_subclass));
  CALL spDevOfflineSendGuard(p_subject_original);
  CALL spDevStoreSentMessage(CAST(p_ctrl AS INT), p_agente, p_uid, p_from, p_dest1, p_message, p_count, p_class,
    p_subclass, @dev_sent_hist);
  CALL spDevMarkAnswered(p_hist, FALSE, p_class, p_subclass);
END //

CREATE OR REPLACE PROCEDURE spMensageriaForward(IN p_ctrl VARCHAR(32), IN p_hist VARCHAR(32), IN p_agente VARCHAR(32),
  IN p_empresa INT, IN p_uid VARCHAR(64), IN p_canal INT, IN p_engine INT, IN p_esender INT, IN p_from VARCHAR(1024),
  IN p_dest1 TEXT, IN p_dest2 TEXT, IN p_dest3 TEXT, IN p_reply_to VARCHAR(1024), IN p_subject TEXT,
  IN p_subject_original VARCHAR(1024), IN p_message LONGTEXT, IN p_count INT, IN p_attachment_ids TEXT, IN p_queue INT,
  IN p_class INT, IN p_subclass INT)
BEGIN
  CALL spDevRecordCall('spMensageriaForward', CONCAT_WS('|', p_ctrl, p_hist, p_agente, p_empresa, p_uid, p_canal,
    p_engine, p_esender, p_from, p_dest1, p_dest2, p_dest3, p_reply_to, p_subject, p_subject_original, p_count,
    p_attachment_ids, p_queue, p_class, p_subclass));
  CALL spDevOfflineSendGuard(p_subject_original);
  CALL spDevStoreSentMessage(CAST(p_ctrl AS INT), p_agente, p_uid, p_from, p_dest1, p_message, p_count, p_class,
    p_subclass, @dev_sent_hist);
  -- Only files of the forwarded message itself go along.
  INSERT INTO tovi_core_contatos_msg_files (active, tovi_core_contatos_msg_hist_id, descricao, mime, arquivo)
  SELECT 'Y', @dev_sent_hist, f.descricao, f.mime, f.arquivo FROM tovi_core_contatos_msg_files f
  WHERE f.tovi_core_contatos_msg_hist_id = CAST(p_hist AS INT) AND f.active = 'Y'
    AND FIND_IN_SET(f.id, REPLACE(p_attachment_ids, ' ', '')) > 0;
  -- The count the desktop sends is of its new files; the forward carries the original's too.
  UPDATE tovi_core_contatos_msg_hist SET is_attachment = (SELECT COUNT(*) FROM tovi_core_contatos_msg_files
    WHERE tovi_core_contatos_msg_hist_id = @dev_sent_hist) WHERE id = @dev_sent_hist;
  CALL spDevMarkAnswered(p_hist, TRUE, p_class, p_subclass);
END //
DELIMITER ;

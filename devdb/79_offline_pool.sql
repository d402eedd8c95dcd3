-- Development versions of the offline-message pool's procedures. Request
-- assigns up to the asked number of unassigned messages of the agent's
-- company, queues and channels, oldest first; Cancel only records its call,
-- as every request here is served at once; Delete flags the agent's own message.
DELIMITER //
CREATE OR REPLACE PROCEDURE spMensageriaRequest(IN p_agente VARCHAR(32), IN p_count INT, IN p_empresa INT,
  IN p_queues TEXT, IN p_channels TEXT)
BEGIN
  CALL spDevRecordCall('spMensageriaRequest', CONCAT_WS('|', p_agente, p_count, p_empresa, p_queues, p_channels));
  UPDATE tovi_core_contatos_msg_ctrl SET tovi_work_colaborador_conf_id = CAST(p_agente AS INT)
  WHERE tovi_work_colaborador_conf_id IS NULL AND active = 'Y' AND tovi_call_empresa_conf_id = p_empresa
    AND FIND_IN_SET(tovi_pabx_serv_fila_universal_ctr_id, REPLACE(p_queues, ' ', '')) > 0
    AND FIND_IN_SET(canal, REPLACE(p_channels, ' ', '')) > 0
  ORDER BY id LIMIT p_count;
  UPDATE tovi_core_contatos_msg_hist h JOIN tovi_core_contatos_msg_ctrl c ON c.id = h.tovi_core_contatos_ctrl_msg_id
  SET h.tovi_work_colaborador_conf_id = c.tovi_work_colaborador_conf_id
  WHERE h.tovi_work_colaborador_conf_id IS NULL AND c.tovi_work_colaborador_conf_id = CAST(p_agente AS INT);
END //

CREATE OR REPLACE PROCEDURE spMensageriaCancel(IN p_agente VARCHAR(32), IN p_empresa INT)
BEGIN
  CALL spDevRecordCall('spMensageriaCancel', CONCAT_WS('|', p_agente, p_empresa));
END //
-- Deletes only a message of the agent's own conversation.
CREATE OR REPLACE PROCEDURE spMensageriaDelete(IN p_ctrl VARCHAR(32), IN p_hist VARCHAR(32), IN p_agente VARCHAR(32))
BEGIN
  CALL spDevRecordCall('spMensageriaDelete', CONCAT_WS('|', p_ctrl, p_hist, p_agente));
  UPDATE tovi_core_contatos_msg_hist h JOIN tovi_core_contatos_msg_ctrl c ON c.id = h.tovi_core_contatos_ctrl_msg_id
  SET h.is_deleted = 'Y'
  WHERE h.id = CAST(p_hist AS INT) AND c.id = CAST(p_ctrl AS INT)
    AND c.tovi_work_colaborador_conf_id = CAST(p_agente AS INT) AND h.tovi_work_colaborador_conf_id = CAST(p_agente AS INT);
  IF ROW_COUNT() = 0 THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'spMensageriaDelete: not a message of this agent';
  END IF;
END //
DELIMITER ;

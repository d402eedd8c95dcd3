-- The chat positions' procedures: each records its call and arguments.

DROP PROCEDURE IF EXISTS spChatStateMachine;
DELIMITER //
CREATE PROCEDURE spChatStateMachine(
  IN p_agente TEXT,
  IN p_supervisor INT,
  IN p_equipe INT,
  IN p_operacao INT,
  IN p_departamento INT,
  IN p_empresa INT,
  IN p_acao INT,
  IN p_sala INT,
  IN p_canal INT,
  IN p_param1 TEXT,
  IN p_param2 TEXT,
  IN p_param3 TEXT,
  IN p_param4 TEXT,
  IN p_param5 TEXT)
BEGIN
  CALL spDevRecordCall('spChatStateMachine', CONCAT_WS('|', COALESCE(p_agente, 'NULL'), COALESCE(p_supervisor, 'NULL'), COALESCE(p_equipe, 'NULL'), COALESCE(p_operacao, 'NULL'), COALESCE(p_departamento, 'NULL'), COALESCE(p_empresa, 'NULL'), COALESCE(p_acao, 'NULL'), COALESCE(p_sala, 'NULL'), COALESCE(p_canal, 'NULL'), COALESCE(p_param1, 'NULL'), COALESCE(p_param2, 'NULL'), COALESCE(p_param3, 'NULL'), COALESCE(p_param4, 'NULL'), COALESCE(p_param5, 'NULL')));
END //
DELIMITER ;

DROP PROCEDURE IF EXISTS spChatRequest;
DELIMITER //
CREATE PROCEDURE spChatRequest(IN p_agente TEXT, IN p_sala INT, IN p_filas TEXT)
BEGIN
  CALL spDevRecordCall('spChatRequest', CONCAT_WS('|', COALESCE(p_agente, 'NULL'), COALESCE(p_sala, 'NULL'), COALESCE(p_filas, 'NULL')));
END //
DELIMITER ;

DROP PROCEDURE IF EXISTS spChatCancel;
DELIMITER //
CREATE PROCEDURE spChatCancel(IN p_agente TEXT)
BEGIN
  CALL spDevRecordCall('spChatCancel', COALESCE(p_agente, 'NULL'));
END //
DELIMITER ;

DROP PROCEDURE IF EXISTS spChatCancelByRoom;
DELIMITER //
CREATE PROCEDURE spChatCancelByRoom(IN p_agente TEXT, IN p_sala INT)
BEGIN
  CALL spDevRecordCall('spChatCancelByRoom', CONCAT_WS('|', COALESCE(p_agente, 'NULL'), COALESCE(p_sala, 'NULL')));
END //
DELIMITER ;

-- What the client called: the development versions of the platform's stored
-- procedures write their name and arguments here, so tests can assert the calls.
CREATE TABLE IF NOT EXISTS tovi_kytagent_dev_call_log (
  id BIGINT AUTO_INCREMENT PRIMARY KEY,
  proc_name VARCHAR(128) NOT NULL,
  arguments TEXT NOT NULL,
  called_at DATETIME(3) NOT NULL DEFAULT CURRENT_TIMESTAMP(3),
  KEY ix_proc_name (proc_name)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

DROP PROCEDURE IF EXISTS spDevRecordCall;
DELIMITER //
CREATE PROCEDURE spDevRecordCall(IN p_name VARCHAR(128), IN p_arguments TEXT)
BEGIN
  INSERT INTO tovi_kytagent_dev_call_log (proc_name, arguments) VALUES (p_name, p_arguments);
END //
DELIMITER ;

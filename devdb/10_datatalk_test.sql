-- The data module's own checks: a table the tests write to and a procedure
-- that records how it was called.
CREATE TABLE IF NOT EXISTS tovi_kytagent_dev_datatalk (
  id BIGINT AUTO_INCREMENT PRIMARY KEY,
  marker VARCHAR(64) NOT NULL,
  note TEXT NULL,
  KEY ix_marker (marker)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

DROP PROCEDURE IF EXISTS spDevDataTalkTest;
DELIMITER //
CREATE PROCEDURE spDevDataTalkTest(IN p_number INT, IN p_optional VARCHAR(255), IN p_text VARCHAR(255))
BEGIN
  CALL spDevRecordCall('spDevDataTalkTest',
    CONCAT_WS('|', p_number, COALESCE(p_optional, 'NULL'), p_text));
END //
DELIMITER ;

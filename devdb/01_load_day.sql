-- The day the platform loaded its demo rows. The demo history is dated from
-- that day ("yesterday's calls", "today's coffee breaks"); the tests' copies
-- move it on by the days since, so that a platform started the day before
-- reads as one started today.
CREATE TABLE IF NOT EXISTS tovi_kytagent_dev_load_day (
  loaded DATE NOT NULL
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

DELETE FROM tovi_kytagent_dev_load_day;
INSERT INTO tovi_kytagent_dev_load_day (loaded) VALUES (CURDATE());

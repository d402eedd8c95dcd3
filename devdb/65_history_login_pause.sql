-- The login and pause histories the self-management pages read: the company,
-- logout and registered duration of each login; the company and the open flag
-- of each consolidated pause; the NR-17 flag of each pause kind. agente1
-- (id 2) worked yesterday with a login still open and pauses with and without
-- NR-17; today's rows stay the demo run's own.

ALTER TABLE tovi_rept_work_colaborador_login_consolidado_hist
  ADD COLUMN IF NOT EXISTS tovi_call_empresa_conf_id INT NULL,
  ADD COLUMN IF NOT EXISTS logout DATETIME NOT NULL DEFAULT '0000-00-00 00:00:00',
  ADD COLUMN IF NOT EXISTS duracao TIME NULL;
ALTER TABLE tovi_rept_work_colaborador_pausa_consolidado_hist
  ADD COLUMN IF NOT EXISTS tovi_call_empresa_conf_id INT NULL,
  ADD COLUMN IF NOT EXISTS active CHAR(1) NOT NULL DEFAULT 'N';
ALTER TABLE tovi_call_operacao_pausa_conf ADD COLUMN IF NOT EXISTS nr17 CHAR(1) NOT NULL DEFAULT 'N';

-- The coffee break is an NR-17 rest pause.
UPDATE tovi_call_operacao_pausa_conf SET nr17 = 'Y' WHERE id = 1;

UPDATE tovi_rept_work_colaborador_login_consolidado_hist SET tovi_call_empresa_conf_id = 1 WHERE id IN (1, 2);
UPDATE tovi_rept_work_colaborador_login_consolidado_hist
  SET logout = CONCAT(CURDATE() - INTERVAL 1 DAY, ' 12:02:00'), duracao = '04:04:00' WHERE id = 1;
UPDATE tovi_rept_work_colaborador_login_consolidado_hist
  SET logout = CONCAT(CURDATE() - INTERVAL 2 DAY, ' 17:01:00'), duracao = '09:00:00' WHERE id = 2;
DELETE FROM tovi_rept_work_colaborador_login_consolidado_hist WHERE id = 6501;
INSERT INTO tovi_rept_work_colaborador_login_consolidado_hist (id, tovi_work_colaborador_conf_id, data, active, login,
  logout, duracao, tovi_call_empresa_conf_id)
VALUES (6501, 2, CURDATE() - INTERVAL 1 DAY, 'Y', CONCAT(CURDATE() - INTERVAL 1 DAY, ' 13:01:00'),
        '0000-00-00 00:00:00', '00:00:00', 1);

UPDATE tovi_rept_work_colaborador_pausa_consolidado_hist SET tovi_call_empresa_conf_id = 1 WHERE id IN (1, 2);
DELETE FROM tovi_rept_work_colaborador_pausa_consolidado_hist WHERE id BETWEEN 6501 AND 6505;
INSERT INTO tovi_rept_work_colaborador_pausa_consolidado_hist (id, tovi_work_colaborador_conf_id,
  tovi_call_operacao_pausa_conf_id, pause, unpause, duracao, data, tovi_call_empresa_conf_id, active)
VALUES (6501, 2, 10001, CONCAT(CURDATE() - INTERVAL 1 DAY, ' 07:58:00'), CONCAT(CURDATE() - INTERVAL 1 DAY, ' 07:59:00'),
        '00:01:00', CURDATE() - INTERVAL 1 DAY, 1, 'N'),
       (6502, 2, 10002, CONCAT(CURDATE() - INTERVAL 1 DAY, ' 09:10:00'), CONCAT(CURDATE() - INTERVAL 1 DAY, ' 09:11:30'),
        '00:01:30', CURDATE() - INTERVAL 1 DAY, 1, 'N'),
       (6503, 2, 1, CONCAT(CURDATE() - INTERVAL 1 DAY, ' 10:00:00'), CONCAT(CURDATE() - INTERVAL 1 DAY, ' 10:15:00'),
        '00:15:00', CURDATE() - INTERVAL 1 DAY, 1, 'N'),
       (6504, 2, 2, CONCAT(CURDATE() - INTERVAL 1 DAY, ' 11:00:00'), CONCAT(CURDATE() - INTERVAL 1 DAY, ' 11:05:00'),
        '00:05:00', CURDATE() - INTERVAL 1 DAY, 1, 'N'),
       (6505, 2, 1, CONCAT(CURDATE() - INTERVAL 1 DAY, ' 15:00:00'), CONCAT(CURDATE() - INTERVAL 1 DAY, ' 15:10:00'),
        '00:10:00', CURDATE() - INTERVAL 1 DAY, 1, 'N');

-- Contact 7's relations and those of a second demo contact (80001).
-- Links: 7 made three live ones (80002, 80006 and the inactive 80201, which
-- its page leaves out) and one removed (80005); 80003 linked itself to 7,
-- which only 80003's page shows; 80001 made one to 7.
DELETE FROM tovi_vcrm_cliente_has_cliente WHERE id BETWEEN 86000 AND 86999
   OR tovi_vcrm_cliente_conf_id = 7 OR tovi_vcrm_cliente_conf_id BETWEEN 80000 AND 80999;
INSERT INTO tovi_vcrm_cliente_has_cliente (id, active, is_tipo, tovi_vcrm_cliente_conf_id, has_tovi_vcrm_cliente_conf_id)
VALUES (86001, 'Y', 1, 7, 80006),
       (86002, 'Y', 1, 7, 80002),
       (86003, 'Y', 1, 7, 80201),
       (86004, 'N', 1, 7, 80005),
       (86005, 'Y', 1, 80003, 7),
       (86006, 'Y', 1, 80001, 7);

-- Contact 7's answered forms besides 5701 of 57: one of ten days ago by an
-- agent no longer in the users list, one beyond three months; one of 80001.
DELETE FROM tovi_form_hist WHERE id BETWEEN 86101 AND 86199;
INSERT INTO tovi_form_hist (id, datahora, data, hora, perg01, resp01, perg02, resp02, tipo, tipo_id,
  tovi_form_steps_id, tovi_form_conf_id, tovi_work_colaborador_conf_id)
VALUES (86101, CONCAT(CURDATE() - INTERVAL 10 DAY, ' 16:30:00'), CURDATE() - INTERVAL 10 DAY, '16:30:00',
        'De 0 a 10, quanto recomendaria a empresa?', '8', 'O problema foi resolvido?', 'Sim', 'CONTACT', 7, 1, 1, 99999),
       (86102, CONCAT(CURDATE() - INTERVAL 3 MONTH - INTERVAL 1 DAY, ' 10:00:00'),
        CURDATE() - INTERVAL 3 MONTH - INTERVAL 1 DAY, '10:00:00',
        'De 0 a 10, quanto recomendaria a empresa?', '3', NULL, NULL, 'CONTACT', 7, 1, 1, 2),
       (86103, CONCAT(CURDATE() - INTERVAL 2 DAY, ' 08:15:00'), CURDATE() - INTERVAL 2 DAY, '08:15:00',
        'De 0 a 10, quanto recomendaria a empresa?', '10', NULL, NULL, 'CONTACT', 80001, 1, 1, 2);

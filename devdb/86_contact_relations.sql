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

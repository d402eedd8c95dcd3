-- The companies a new ticket is opened for (contact type 1 of company 1),
-- with the contacts linked to them:
--   69001 "Transportes Aurora" links 69011 "Lucia Prado" and 69012 "Marcos",
--   whose second name is empty, and an inactive link to 69013;
--   69002 "Aurora Sementes" has no linked contact;
--   69003 "Oficina Central"; 69004 is an inactive company and 69005 a
--   person, neither found by the company search. All are agent 2's, so the
--   demo agent's contacts list stays as it was.

DELETE FROM tovi_vcrm_cliente_has_cliente WHERE id BETWEEN 69000 AND 69099;
DELETE FROM tovi_vcrm_cliente_telefone_conf WHERE tovi_vcrm_cliente_conf_id BETWEEN 69000 AND 69099;
DELETE FROM tovi_vcrm_cliente_email_conf WHERE tovi_vcrm_cliente_conf_id BETWEEN 69000 AND 69099;
DELETE FROM tovi_vcrm_cliente_conf WHERE id BETWEEN 69000 AND 69099;

INSERT INTO tovi_vcrm_cliente_conf (id, active, tovi_call_empresa_conf_id, tovi_work_colaborador_conf_id, descricao01,
  descricao02, tipo, documento01, cadastrado, origem)
VALUES (69001, 'Y', 1, '2', 'Transportes Aurora', 'Aurora Cargas', 1, '11222333000181', DATE_SUB(NOW(), INTERVAL 9 DAY), 1),
       (69002, 'Y', 1, '2', 'Aurora Sementes', NULL, 1, '22333444000181', DATE_SUB(NOW(), INTERVAL 8 DAY), 1),
       (69003, 'Y', 1, '2', 'Oficina Central', 'Oficina', 1, '33444555000181', DATE_SUB(NOW(), INTERVAL 7 DAY), 1),
       (69004, 'N', 1, '2', 'Aurora Antiga', NULL, 1, '44555666000181', DATE_SUB(NOW(), INTERVAL 6 DAY), 1),
       (69005, 'Y', 1, '2', 'Aurora', 'Pessoa', 0, '55566677991', DATE_SUB(NOW(), INTERVAL 5 DAY), 1),
       (69011, 'Y', 1, '2', 'Lucia', 'Prado', 0, '66677788830', DATE_SUB(NOW(), INTERVAL 4 DAY), 1),
       (69012, 'Y', 1, '2', 'Marcos', '', 0, '77788899941', DATE_SUB(NOW(), INTERVAL 3 DAY), 1),
       (69013, 'Y', 1, '2', 'Nadia', 'Reis', 0, '88899900078', DATE_SUB(NOW(), INTERVAL 2 DAY), 1);

INSERT INTO tovi_vcrm_cliente_has_cliente (id, active, is_tipo, tovi_vcrm_cliente_conf_id, has_tovi_vcrm_cliente_conf_id)
VALUES (69001, 'Y', 1, 69001, 69011),
       (69002, 'Y', 1, 69001, 69012),
       (69003, 'N', 1, 69001, 69013);

INSERT INTO tovi_vcrm_cliente_telefone_conf (tovi_vcrm_cliente_conf_id, tovi_vcrm_param_telefone_conf_id, telefone,
  prioridade, active)
VALUES (69001, 1, '1133334444', 1, 'Y'), (69002, 1, '1956781234', 1, 'Y');
INSERT INTO tovi_vcrm_cliente_email_conf (tovi_vcrm_cliente_conf_id, tovi_vcrm_param_eletronico_conf_id, email,
  prioridade, active)
VALUES (69001, 3, 'contato@aurora.example.com', 1, 'Y');

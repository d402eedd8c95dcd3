-- Offline messages of contact 7, as its History page and timeline list them:
-- an e-mail the customer sent and the agent's answer, a Facebook message, and
-- two that stay out (older than three months, another company's).
DELETE FROM tovi_core_contatos_msg_hist WHERE id BETWEEN 880001 AND 880099;
DELETE FROM tovi_core_contatos_msg_ctrl WHERE id BETWEEN 880001 AND 880099;

INSERT INTO tovi_core_contatos_msg_ctrl (id, active, tovi_work_colaborador_conf_id, tovi_call_empresa_conf_id, canal,
  assunto, assunto_original, tovi_vcrm_cliente_conf_id, datahora, data, telefone, cpf, email_cc)
VALUES (880001, 'Y', 311, 1, 1, REPLACE(TO_BASE64('Segunda via da fatura'), '\n', ''), 'Segunda via da fatura', 7,
        DATE_SUB(NOW(), INTERVAL 2 DAY), DATE_SUB(CURDATE(), INTERVAL 2 DAY), '11987654321', '12345678909',
        'financeiro@example.com'),
       (880002, 'Y', 311, 1, 6, REPLACE(TO_BASE64('Mensagem pelo Facebook'), '\n', ''), 'Mensagem pelo Facebook', 7,
        DATE_SUB(NOW(), INTERVAL 9 DAY), DATE_SUB(CURDATE(), INTERVAL 9 DAY), '11987654321', '12345678909', NULL),
       (880003, 'Y', 311, 1, 1, REPLACE(TO_BASE64('Antiga'), '\n', ''), 'Antiga', 7,
        DATE_SUB(NOW(), INTERVAL 4 MONTH), DATE_SUB(CURDATE(), INTERVAL 4 MONTH), NULL, NULL, NULL),
       (880004, 'Y', 311, 2, 1, REPLACE(TO_BASE64('Outra empresa'), '\n', ''), 'Outra empresa', 7,
        DATE_SUB(NOW(), INTERVAL 1 DAY), DATE_SUB(CURDATE(), INTERVAL 1 DAY), NULL, NULL, NULL);

INSERT INTO tovi_core_contatos_msg_hist (id, tovi_core_contatos_ctrl_msg_id, tovi_work_colaborador_conf_id, datahora,
  data, tipo, nome, email, email_to, mensagem, is_read)
VALUES (880001, 880001, 311, DATE_SUB(NOW(), INTERVAL 2 DAY), DATE_SUB(CURDATE(), INTERVAL 2 DAY), 1,
        'Mariana Duarte', 'mariana.duarte@example.com', 'sac@demo.example',
        REPLACE(TO_BASE64('Bom dia, preciso da segunda via da fatura de novembro, que não chegou pelo correio.'), '\n', ''),
        'Y'),
       (880002, 880001, 311, DATE_SUB(NOW(), INTERVAL 2 DAY) + INTERVAL 1 HOUR, DATE_SUB(CURDATE(), INTERVAL 2 DAY), 2,
        'Carla', 'sac@demo.example', 'mariana.duarte@example.com',
        REPLACE(TO_BASE64('Segue a segunda via em anexo.'), '\n', ''), 'Y'),
       (880003, 880002, 311, DATE_SUB(NOW(), INTERVAL 9 DAY), DATE_SUB(CURDATE(), INTERVAL 9 DAY), 1,
        'Mariana Duarte', 'mariana.duarte', NULL, REPLACE(TO_BASE64('Vocês atendem no sábado?'), '\n', ''), 'Y'),
       (880004, 880003, 311, DATE_SUB(NOW(), INTERVAL 4 MONTH), DATE_SUB(CURDATE(), INTERVAL 4 MONTH), 1,
        'Mariana Duarte', 'mariana.duarte@example.com', NULL, REPLACE(TO_BASE64('Antiga'), '\n', ''), 'Y'),
       (880005, 880004, 311, DATE_SUB(NOW(), INTERVAL 1 DAY), DATE_SUB(CURDATE(), INTERVAL 1 DAY), 1,
        'Mariana Duarte', 'mariana.duarte@example.com', NULL, REPLACE(TO_BASE64('Outra empresa'), '\n', ''), 'Y');

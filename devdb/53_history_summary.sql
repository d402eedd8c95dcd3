-- The summary page's day: the columns its counters read (a call's end, its
-- first history row, its action and its talk time; a chat's time and talk time) and a
-- demo day yesterday of agente1 (id 2, company 1). Calls: three incoming
-- (talk 100 and 50 seconds, one unanswered) and two outgoing (talk 95, one
-- unanswered); rows the counters must leave out: another agent, another
-- company, a chat-channel row and a call not ended. Chats: two incoming
-- (talk 300, one unanswered) and one outgoing (talk 120), and one of another
-- company.

ALTER TABLE tovi_core_contatos_hist
  ADD COLUMN IF NOT EXISTS call_action INT NULL,
  ADD COLUMN IF NOT EXISTS has_call_ended INT NULL,
  ADD COLUMN IF NOT EXISTS is_first_hist INT NULL,
  ADD COLUMN IF NOT EXISTS call_answered_duration INT NULL;
ALTER TABLE tovi_core_contatos_chat_ctrl
  ADD COLUMN IF NOT EXISTS tovi_call_empresa_conf_id INT NULL DEFAULT 1;
ALTER TABLE tovi_core_contatos_chat_hist
  ADD COLUMN IF NOT EXISTS is_queue_connect_act INT NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS datahora DATETIME NULL,
  ADD COLUMN IF NOT EXISTS is_queue_time_answered INT NULL;

DELETE FROM tovi_core_contatos_ctrl WHERE id BETWEEN 5301 AND 5399;
DELETE FROM tovi_core_contatos_hist WHERE id BETWEEN 5301 AND 5399;
INSERT INTO tovi_core_contatos_ctrl (id, datahora, data, class, canal, ddr, telefone, nome, email, cpf, pedido,
  tovi_call_empresa_conf_id, is_campo_01)
VALUES (5301, CONCAT(CURDATE() - INTERVAL 1 DAY, ' 09:05:00'), CURDATE() - INTERVAL 1 DAY, 1, 1, '1140028922',
        '11955501001', 'Ana Ribeiro', 'ana@example.com', '11122233344', 'PED-5301', 1, 'SIM#Cidade#Santos'),
       (5302, CONCAT(CURDATE() - INTERVAL 1 DAY, ' 10:20:00'), CURDATE() - INTERVAL 1 DAY, 1, 1, '1140028922',
        '11955501002', 'Bruno Costa', 'bruno@example.com', '22233344455', 'PED-5302', 1, NULL),
       (5303, CONCAT(CURDATE() - INTERVAL 1 DAY, ' 11:00:00'), CURDATE() - INTERVAL 1 DAY, 1, 1, '1140028922',
        '11955501003', 'Carla Dias', 'carla@example.com', '33344455566', 'PED-5303', 1, NULL),
       (5304, CONCAT(CURDATE() - INTERVAL 1 DAY, ' 14:30:00'), CURDATE() - INTERVAL 1 DAY, 2, 1, '',
        '11955501004', 'Diego Alves', 'diego@example.com', '44455566677', 'PED-5304', 1, NULL),
       (5305, CONCAT(CURDATE() - INTERVAL 1 DAY, ' 15:45:00'), CURDATE() - INTERVAL 1 DAY, 2, 1, '',
        '11955501005', 'Elisa Nunes', 'elisa@example.com', '55566677788', 'PED-5305', 1, NULL),
       (5306, CONCAT(CURDATE() - INTERVAL 1 DAY, ' 12:00:00'), CURDATE() - INTERVAL 1 DAY, 1, 1, '1140028922',
        '11955501006', 'Outro Agente', '', '', '', 1, NULL),
       (5307, CONCAT(CURDATE() - INTERVAL 1 DAY, ' 12:10:00'), CURDATE() - INTERVAL 1 DAY, 1, 1, '1140028922',
        '11955501007', 'Outra Empresa', '', '', '', 2, NULL),
       (5308, CONCAT(CURDATE() - INTERVAL 1 DAY, ' 12:20:00'), CURDATE() - INTERVAL 1 DAY, 1, 2, '1140028922',
        '11955501008', 'Outro Canal', '', '', '', 1, NULL),
       (5309, CONCAT(CURDATE() - INTERVAL 1 DAY, ' 16:50:00'), CURDATE() - INTERVAL 1 DAY, 1, 1, '1140028922',
        '11955501009', 'Em Curso', '', '', '', 1, NULL);
INSERT INTO tovi_core_contatos_hist (id, datahora, data, hora, ddr, telefone, tovi_work_colaborador_conf_id,
  tovi_call_empresa_conf_id, tovi_core_contatos_ctrl_id, observacao, call_action, has_call_ended, is_first_hist,
  call_answered_duration)
VALUES (5301, CONCAT(CURDATE() - INTERVAL 1 DAY, ' 09:05:00'), CURDATE() - INTERVAL 1 DAY, '09:05:00', '1140028922',
        '11955501001', 2, 1, 5301, 'Segunda via enviada.', 1, 1, 1, 100),
       (5302, CONCAT(CURDATE() - INTERVAL 1 DAY, ' 10:20:00'), CURDATE() - INTERVAL 1 DAY, '10:20:00', '1140028922',
        '11955501002', 2, 1, 5302, 'Troca de endereço.', 2, 1, 1, 50),
       (5303, CONCAT(CURDATE() - INTERVAL 1 DAY, ' 11:00:00'), CURDATE() - INTERVAL 1 DAY, '11:00:00', '1140028922',
        '11955501003', 2, 1, 5303, NULL, 3, 1, 1, 0),
       (5304, CONCAT(CURDATE() - INTERVAL 1 DAY, ' 14:30:00'), CURDATE() - INTERVAL 1 DAY, '14:30:00', '',
        '11955501004', 2, 1, 5304, 'Oferta aceita.', 10, 1, 1, 95),
       (5305, CONCAT(CURDATE() - INTERVAL 1 DAY, ' 15:45:00'), CURDATE() - INTERVAL 1 DAY, '15:45:00', '',
        '11955501005', 2, 1, 5305, 'Não atendeu.', 11, 1, 1, 0),
       (5306, CONCAT(CURDATE() - INTERVAL 1 DAY, ' 12:00:00'), CURDATE() - INTERVAL 1 DAY, '12:00:00', '1140028922',
        '11955501006', 3, 1, 5306, NULL, 1, 1, 1, 500),
       (5307, CONCAT(CURDATE() - INTERVAL 1 DAY, ' 12:10:00'), CURDATE() - INTERVAL 1 DAY, '12:10:00', '1140028922',
        '11955501007', 2, 2, 5307, NULL, 1, 1, 1, 500),
       (5308, CONCAT(CURDATE() - INTERVAL 1 DAY, ' 12:20:00'), CURDATE() - INTERVAL 1 DAY, '12:20:00', '1140028922',
        '11955501008', 2, 1, 5308, NULL, 1, 1, 1, 500),
       (5309, CONCAT(CURDATE() - INTERVAL 1 DAY, ' 16:50:00'), CURDATE() - INTERVAL 1 DAY, '16:50:00', '1140028922',
        '11955501009', 2, 1, 5309, NULL, 1, 0, 1, 500);

DELETE FROM tovi_core_contatos_chat_ctrl WHERE id BETWEEN 5301 AND 5399;
DELETE FROM tovi_core_contatos_chat_hist WHERE id BETWEEN 5301 AND 5399;
INSERT INTO tovi_core_contatos_chat_ctrl (id, datahora, data, telefone, canal, nome, email, cpf, pedido,
  tovi_call_empresa_conf_id)
VALUES (5301, CONCAT(CURDATE() - INTERVAL 1 DAY, ' 09:30:00'), CURDATE() - INTERVAL 1 DAY, TO_BASE64('11955502001'), 3,
        TO_BASE64('Fábio Gomes'), TO_BASE64('fabio@example.com'), TO_BASE64('66677788899'), TO_BASE64('PED-6001'), 1),
       (5302, CONCAT(CURDATE() - INTERVAL 1 DAY, ' 13:10:00'), CURDATE() - INTERVAL 1 DAY, TO_BASE64('11955502002'), 3,
        TO_BASE64('Gabriela Lima'), TO_BASE64('gabi@example.com'), TO_BASE64(''), TO_BASE64(''), 1),
       (5303, CONCAT(CURDATE() - INTERVAL 1 DAY, ' 16:00:00'), CURDATE() - INTERVAL 1 DAY, TO_BASE64('11955502003'), 3,
        TO_BASE64('Hugo Martins'), TO_BASE64('hugo@example.com'), TO_BASE64(''), TO_BASE64(''), 1),
       (5304, CONCAT(CURDATE() - INTERVAL 1 DAY, ' 11:30:00'), CURDATE() - INTERVAL 1 DAY, TO_BASE64('11955502004'), 3,
        TO_BASE64('Outra Empresa'), TO_BASE64(''), TO_BASE64(''), TO_BASE64(''), 2);
INSERT INTO tovi_core_contatos_chat_hist (id, tovi_core_contatos_chat_ctrl_id, datahora, data, tipo, observacao,
  tovi_work_colaborador_conf_id, is_queue_connect_act, is_queue_time_answered)
VALUES (5301, 5301, CONCAT(CURDATE() - INTERVAL 1 DAY, ' 09:30:00'), CURDATE() - INTERVAL 1 DAY, 1,
        'Rastreio informado.', 2, 1, 300),
       (5302, 5302, CONCAT(CURDATE() - INTERVAL 1 DAY, ' 13:10:00'), CURDATE() - INTERVAL 1 DAY, 0, NULL, 2, 0, 0),
       (5303, 5303, CONCAT(CURDATE() - INTERVAL 1 DAY, ' 16:00:00'), CURDATE() - INTERVAL 1 DAY, 2,
        'Retorno de orçamento.', 2, 1, 120),
       (5304, 5304, CONCAT(CURDATE() - INTERVAL 1 DAY, ' 11:30:00'), CURDATE() - INTERVAL 1 DAY, 1, NULL, 2, 1, 999);

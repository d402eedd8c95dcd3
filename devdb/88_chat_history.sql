-- The earlier chats of the demo chat customer (julia@example.com, as the
-- end-to-end chat brings her): one three days ago with a conversation whose
-- messages were stored out of order and hold a web address, and an older one
-- without messages. Another customer's chat without an e-mail must never
-- show in her history.

DELETE FROM tovi_core_contatos_chat_msg WHERE id BETWEEN 88000000 AND 88000099;
DELETE FROM tovi_core_contatos_chat_hist WHERE id BETWEEN 88000000 AND 88000099;
DELETE FROM tovi_core_contatos_chat_ctrl WHERE id BETWEEN 88000000 AND 88000099;

INSERT INTO tovi_core_contatos_chat_ctrl (id, datahora, data, canal, telefone, nome, email, assunto,
  tovi_call_empresa_conf_id)
VALUES (88000001, NOW() - INTERVAL 3 DAY, CURDATE() - INTERVAL 3 DAY, 101, TO_BASE64('5511977776666'),
        TO_BASE64('Júlia O''Neil'), TO_BASE64('julia@example.com'), TO_BASE64('Troca'), 1),
       (88000002, NOW() - INTERVAL 20 DAY, CURDATE() - INTERVAL 20 DAY, 3, TO_BASE64('5511977776666'),
        TO_BASE64('Júlia O''Neil'), TO_BASE64('julia@example.com'), TO_BASE64('Dúvida'), 1),
       (88000003, NOW() - INTERVAL 2 DAY, CURDATE() - INTERVAL 2 DAY, 3, TO_BASE64('5521955554444'),
        TO_BASE64('Outro Cliente'), '', TO_BASE64('Outro assunto'), 1);

INSERT INTO tovi_core_contatos_chat_hist (id, tovi_core_contatos_chat_ctrl_id, tovi_work_colaborador_conf_id,
  datahora, data, tipo, observacao)
VALUES (88000001, 88000001, 4974, NOW() - INTERVAL 3 DAY, CURDATE() - INTERVAL 3 DAY, 'R', 'Troca combinada'),
       (88000002, 88000002, 4974, NOW() - INTERVAL 20 DAY, CURDATE() - INTERVAL 20 DAY, 'R', 'Dúvida respondida'),
       (88000003, 88000003, 4974, NOW() - INTERVAL 2 DAY, CURDATE() - INTERVAL 2 DAY, 'R', 'Outro');

INSERT INTO tovi_core_contatos_chat_msg (id, datahora, tipo, mime_type, mensagem, file_name,
  tovi_core_contatos_chat_hist_id)
VALUES (88000014, NOW() - INTERVAL 3 DAY, 4, 'text/plain', TO_BASE64('Atendimento encerrado.'), NULL, 88000001),
       (88000011, NOW() - INTERVAL 3 DAY, 1, 'text/plain', TO_BASE64('Quero trocar o tamanho do pedido P-70.'), NULL,
        88000001),
       (88000013, NOW() - INTERVAL 3 DAY, 1, 'application/pdf',
        TO_BASE64('segue a nota https://example.com/nota/70'), 'nota 70.pdf', 88000001),
       (88000012, NOW() - INTERVAL 3 DAY, 2, 'text/plain', TO_BASE64('Claro! Envie a nota, por favor.'), NULL,
        88000001);

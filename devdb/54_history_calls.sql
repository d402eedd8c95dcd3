-- The call history page's demo calls, four days ago, of agente1 (id 2,
-- company 1): a customer whose name holds a quote, a backslash, "%" and "_",
-- names that a search taking those characters as patterns would also find,
-- an outbound call with its post-service survey, a dialler call with a long
-- classified note, and a call of another agent.
DELETE FROM tovi_core_contatos_ctrl WHERE id BETWEEN 5401 AND 5499;
DELETE FROM tovi_core_contatos_hist WHERE id BETWEEN 5401 AND 5499;
INSERT INTO tovi_core_contatos_ctrl (id, datahora, data, class, canal, ddr, telefone, nome, email, cpf, pedido,
  tovi_call_empresa_conf_id, is_campo_01)
VALUES (5401, CONCAT(CURDATE() - INTERVAL 4 DAY, ' 09:00:00'), CURDATE() - INTERVAL 4 DAY, 1, 1, '1140028922',
        '11955504001', 'O''Brien\\%_', 'obrien@example.com', '', 'PED-5401', 1, 'Campo de O''Brien'),
       (5402, CONCAT(CURDATE() - INTERVAL 4 DAY, ' 09:10:00'), CURDATE() - INTERVAL 4 DAY, 1, 1, '1140028922',
        '11955504002', 'O''Brien\\xyz', '', '', '', 1, NULL),
       (5403, CONCAT(CURDATE() - INTERVAL 4 DAY, ' 09:20:00'), CURDATE() - INTERVAL 4 DAY, 1, 1, '1140028922',
        '11955504003', 'O''BrienX%Y', '', '', '', 1, NULL),
       (5404, CONCAT(CURDATE() - INTERVAL 4 DAY, ' 10:00:00'), CURDATE() - INTERVAL 4 DAY, 2, 1, '',
        '11955504004', 'Irene Prado', 'irene@example.com', '55566677700', 'PED-5404', 1, NULL),
       (5405, CONCAT(CURDATE() - INTERVAL 4 DAY, ' 11:00:00'), CURDATE() - INTERVAL 4 DAY, 5, 1, '',
        '11955504005', 'Jorge Reis', '', '', '', 1, NULL),
       (5406, CONCAT(CURDATE() - INTERVAL 4 DAY, ' 12:00:00'), CURDATE() - INTERVAL 4 DAY, 1, 1, '1140028922',
        '11955504006', 'Cliente de Outro Agente', '', '', '', 1, NULL);
INSERT INTO tovi_core_contatos_hist (id, datahora, data, hora, ddr, telefone, tovi_work_colaborador_conf_id,
  tovi_call_empresa_conf_id, tovi_core_contatos_ctrl_id, observacao,
  tovi_pabx_serv_fila_universal_classificacao_conf_id, tovi_pabx_serv_fila_universal_classificacao_sub_conf_id,
  is_classificacao_finalizadora, is_pesq_aval, is_pesq_aval_1, is_pesq_aval_2, is_pesq_aval_3)
VALUES (5401, CONCAT(CURDATE() - INTERVAL 4 DAY, ' 09:00:00'), CURDATE() - INTERVAL 4 DAY, '09:00:00', '1140028922',
        '11955504001', 2, 1, 5401, 'Cliente pediu retorno.', NULL, NULL, 'N', 0, NULL, NULL, NULL),
       (5402, CONCAT(CURDATE() - INTERVAL 4 DAY, ' 09:10:00'), CURDATE() - INTERVAL 4 DAY, '09:10:00', '1140028922',
        '11955504002', 2, 1, 5402, NULL, NULL, NULL, 'N', 0, NULL, NULL, NULL),
       (5403, CONCAT(CURDATE() - INTERVAL 4 DAY, ' 09:20:00'), CURDATE() - INTERVAL 4 DAY, '09:20:00', '1140028922',
        '11955504003', 2, 1, 5403, NULL, NULL, NULL, 'N', 0, NULL, NULL, NULL),
       (5404, CONCAT(CURDATE() - INTERVAL 4 DAY, ' 10:00:00'), CURDATE() - INTERVAL 4 DAY, '10:00:00', '',
        '11955504004', 2, 1, 5404, 'Oferta de upgrade aceita.', 52, 53, 'Y', 1, 9, 8, 10),
       (5405, CONCAT(CURDATE() - INTERVAL 4 DAY, ' 11:00:00'), CURDATE() - INTERVAL 4 DAY, '11:00:00', '',
        '11955504005', 2, 1, 5405,
        'Cliente atendeu pelo discador, pediu para retornar na semana que vem depois das dez horas.', 51, 51, 'N', 0,
        NULL, NULL, NULL),
       (5406, CONCAT(CURDATE() - INTERVAL 4 DAY, ' 12:00:00'), CURDATE() - INTERVAL 4 DAY, '12:00:00', '1140028922',
        '11955504006', 3, 1, 5406, NULL, NULL, NULL, 'N', 0, NULL, NULL, NULL);

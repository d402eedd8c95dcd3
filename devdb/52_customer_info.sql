-- The call's customer (screen pop) and the customer's history of calls and
-- chats: the service control rows, their history rows, the mailing entries,
-- and demo customers. Control id 520001 is the one a test call names in its
-- display name; its phone and contact have earlier calls and chats.

CREATE TABLE IF NOT EXISTS tovi_core_contatos_ctrl (
  id BIGINT AUTO_INCREMENT PRIMARY KEY
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

ALTER TABLE tovi_core_contatos_ctrl
  ADD COLUMN IF NOT EXISTS datahora DATETIME NULL,
  ADD COLUMN IF NOT EXISTS data DATE NULL,
  ADD COLUMN IF NOT EXISTS class INT NULL,
  ADD COLUMN IF NOT EXISTS canal INT NULL,
  ADD COLUMN IF NOT EXISTS ddr VARCHAR(255) NULL,
  ADD COLUMN IF NOT EXISTS telefone TEXT NULL,
  ADD COLUMN IF NOT EXISTS nome TEXT NULL,
  ADD COLUMN IF NOT EXISTS email TEXT NULL,
  ADD COLUMN IF NOT EXISTS cpf TEXT NULL,
  ADD COLUMN IF NOT EXISTS pedido TEXT NULL,
  ADD COLUMN IF NOT EXISTS codigo TEXT NULL,
  ADD COLUMN IF NOT EXISTS tovi_vcrm_cliente_conf_id INT NULL,
  ADD COLUMN IF NOT EXISTS tovi_call_empresa_conf_id INT NULL,
  ADD COLUMN IF NOT EXISTS is_campo_01 TEXT NULL,
  ADD COLUMN IF NOT EXISTS is_campo_02 TEXT NULL,
  ADD COLUMN IF NOT EXISTS is_campo_03 TEXT NULL,
  ADD COLUMN IF NOT EXISTS is_campo_04 TEXT NULL,
  ADD COLUMN IF NOT EXISTS is_campo_05 TEXT NULL,
  ADD COLUMN IF NOT EXISTS is_campo_06 TEXT NULL,
  ADD COLUMN IF NOT EXISTS is_campo_07 TEXT NULL,
  ADD COLUMN IF NOT EXISTS is_campo_08 TEXT NULL,
  ADD COLUMN IF NOT EXISTS is_campo_09 TEXT NULL,
  ADD COLUMN IF NOT EXISTS is_campo_10 TEXT NULL,
  ADD COLUMN IF NOT EXISTS is_campo_11 TEXT NULL,
  ADD COLUMN IF NOT EXISTS is_campo_12 TEXT NULL,
  ADD COLUMN IF NOT EXISTS is_campo_13 TEXT NULL,
  ADD COLUMN IF NOT EXISTS is_campo_14 TEXT NULL,
  ADD COLUMN IF NOT EXISTS is_campo_15 TEXT NULL,
  ADD COLUMN IF NOT EXISTS is_campo_16 TEXT NULL,
  ADD COLUMN IF NOT EXISTS is_campo_17 TEXT NULL,
  ADD COLUMN IF NOT EXISTS is_campo_18 TEXT NULL,
  ADD COLUMN IF NOT EXISTS is_campo_19 TEXT NULL,
  ADD COLUMN IF NOT EXISTS is_campo_20 TEXT NULL,
  ADD COLUMN IF NOT EXISTS is_campo_21 TEXT NULL,
  ADD COLUMN IF NOT EXISTS is_campo_22 TEXT NULL,
  ADD COLUMN IF NOT EXISTS is_campo_23 TEXT NULL,
  ADD COLUMN IF NOT EXISTS is_campo_24 TEXT NULL,
  ADD COLUMN IF NOT EXISTS is_campo_25 TEXT NULL,
  ADD COLUMN IF NOT EXISTS is_campo_26 TEXT NULL,
  ADD COLUMN IF NOT EXISTS is_campo_27 TEXT NULL,
  ADD COLUMN IF NOT EXISTS is_campo_28 TEXT NULL,
  ADD COLUMN IF NOT EXISTS is_campo_29 TEXT NULL,
  ADD COLUMN IF NOT EXISTS is_campo_30 TEXT NULL,
  ADD COLUMN IF NOT EXISTS is_campo_31 TEXT NULL,
  ADD COLUMN IF NOT EXISTS is_campo_32 TEXT NULL,
  ADD COLUMN IF NOT EXISTS is_campo_33 TEXT NULL,
  ADD COLUMN IF NOT EXISTS is_campo_34 TEXT NULL,
  ADD COLUMN IF NOT EXISTS is_campo_35 TEXT NULL,
  ADD COLUMN IF NOT EXISTS is_campo_36 TEXT NULL,
  ADD COLUMN IF NOT EXISTS is_campo_37 TEXT NULL,
  ADD COLUMN IF NOT EXISTS is_campo_38 TEXT NULL,
  ADD COLUMN IF NOT EXISTS is_campo_39 TEXT NULL,
  ADD COLUMN IF NOT EXISTS is_campo_40 TEXT NULL,
  ADD COLUMN IF NOT EXISTS is_campo_41 TEXT NULL,
  ADD COLUMN IF NOT EXISTS is_campo_42 TEXT NULL,
  ADD COLUMN IF NOT EXISTS is_campo_43 TEXT NULL,
  ADD COLUMN IF NOT EXISTS is_campo_44 TEXT NULL,
  ADD COLUMN IF NOT EXISTS is_campo_45 TEXT NULL,
  ADD COLUMN IF NOT EXISTS is_campo_46 TEXT NULL,
  ADD COLUMN IF NOT EXISTS is_campo_47 TEXT NULL,
  ADD COLUMN IF NOT EXISTS is_campo_48 TEXT NULL,
  ADD COLUMN IF NOT EXISTS is_campo_49 TEXT NULL,
  ADD COLUMN IF NOT EXISTS is_campo_50 TEXT NULL,
  ADD COLUMN IF NOT EXISTS is_campo_51 TEXT NULL,
  ADD COLUMN IF NOT EXISTS is_campo_52 TEXT NULL,
  ADD COLUMN IF NOT EXISTS is_campo_53 TEXT NULL,
  ADD COLUMN IF NOT EXISTS is_campo_54 TEXT NULL,
  ADD COLUMN IF NOT EXISTS is_campo_55 TEXT NULL,
  ADD COLUMN IF NOT EXISTS is_campo_56 TEXT NULL,
  ADD COLUMN IF NOT EXISTS is_campo_57 TEXT NULL,
  ADD COLUMN IF NOT EXISTS is_campo_58 TEXT NULL,
  ADD COLUMN IF NOT EXISTS is_campo_59 TEXT NULL,
  ADD COLUMN IF NOT EXISTS is_campo_60 TEXT NULL,
  ADD COLUMN IF NOT EXISTS is_campo_61 TEXT NULL,
  ADD COLUMN IF NOT EXISTS is_campo_62 TEXT NULL,
  ADD COLUMN IF NOT EXISTS is_campo_63 TEXT NULL,
  ADD COLUMN IF NOT EXISTS is_campo_64 TEXT NULL,
  ADD COLUMN IF NOT EXISTS is_campo_65 TEXT NULL,
  ADD COLUMN IF NOT EXISTS is_campo_66 TEXT NULL,
  ADD COLUMN IF NOT EXISTS is_campo_67 TEXT NULL,
  ADD COLUMN IF NOT EXISTS is_campo_68 TEXT NULL,
  ADD COLUMN IF NOT EXISTS is_campo_69 TEXT NULL,
  ADD COLUMN IF NOT EXISTS is_campo_70 TEXT NULL,
  ADD COLUMN IF NOT EXISTS is_campo_71 TEXT NULL,
  ADD COLUMN IF NOT EXISTS is_campo_72 TEXT NULL,
  ADD COLUMN IF NOT EXISTS is_campo_73 TEXT NULL,
  ADD COLUMN IF NOT EXISTS is_campo_74 TEXT NULL,
  ADD COLUMN IF NOT EXISTS is_campo_75 TEXT NULL,
  ADD COLUMN IF NOT EXISTS is_campo_76 TEXT NULL,
  ADD COLUMN IF NOT EXISTS is_campo_77 TEXT NULL,
  ADD COLUMN IF NOT EXISTS is_campo_78 TEXT NULL,
  ADD COLUMN IF NOT EXISTS is_campo_79 TEXT NULL,
  ADD COLUMN IF NOT EXISTS is_campo_80 TEXT NULL,
  ADD COLUMN IF NOT EXISTS is_campo_81 TEXT NULL,
  ADD COLUMN IF NOT EXISTS is_campo_82 TEXT NULL,
  ADD COLUMN IF NOT EXISTS is_campo_83 TEXT NULL,
  ADD COLUMN IF NOT EXISTS is_campo_84 TEXT NULL,
  ADD COLUMN IF NOT EXISTS is_campo_85 TEXT NULL,
  ADD COLUMN IF NOT EXISTS is_campo_86 TEXT NULL,
  ADD COLUMN IF NOT EXISTS is_campo_87 TEXT NULL,
  ADD COLUMN IF NOT EXISTS is_campo_88 TEXT NULL,
  ADD COLUMN IF NOT EXISTS is_campo_89 TEXT NULL,
  ADD COLUMN IF NOT EXISTS is_campo_90 TEXT NULL,
  ADD COLUMN IF NOT EXISTS is_campo_91 TEXT NULL,
  ADD COLUMN IF NOT EXISTS is_campo_92 TEXT NULL,
  ADD COLUMN IF NOT EXISTS is_campo_93 TEXT NULL,
  ADD COLUMN IF NOT EXISTS is_campo_94 TEXT NULL,
  ADD COLUMN IF NOT EXISTS is_campo_95 TEXT NULL,
  ADD COLUMN IF NOT EXISTS is_campo_96 TEXT NULL,
  ADD COLUMN IF NOT EXISTS is_campo_97 TEXT NULL,
  ADD COLUMN IF NOT EXISTS is_campo_98 TEXT NULL,
  ADD COLUMN IF NOT EXISTS is_campo_99 TEXT NULL,
  ADD COLUMN IF NOT EXISTS is_campo_100 TEXT NULL;

ALTER TABLE tovi_core_contatos_hist
  ADD COLUMN IF NOT EXISTS observacao TEXT NULL,
  ADD COLUMN IF NOT EXISTS protocolo VARCHAR(32) NULL,
  ADD COLUMN IF NOT EXISTS tovi_disc_mailing_new_list_id INT NULL,
  ADD COLUMN IF NOT EXISTS is_dial_code VARCHAR(255) NULL,
  ADD COLUMN IF NOT EXISTS tovi_pabx_serv_fila_universal_classificacao_conf_id INT NULL,
  ADD COLUMN IF NOT EXISTS tovi_pabx_serv_fila_universal_classificacao_sub_conf_id INT NULL,
  ADD COLUMN IF NOT EXISTS is_classificacao_finalizadora CHAR(1) NULL,
  ADD COLUMN IF NOT EXISTS is_pesq_aval INT NULL,
  ADD COLUMN IF NOT EXISTS is_pesq_aval_1 INT NULL,
  ADD COLUMN IF NOT EXISTS is_pesq_aval_2 INT NULL,
  ADD COLUMN IF NOT EXISTS is_pesq_aval_3 INT NULL;

CREATE TABLE IF NOT EXISTS tovi_disc_mailing_new_list (
  id BIGINT AUTO_INCREMENT PRIMARY KEY
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

ALTER TABLE tovi_disc_mailing_new_list
  ADD COLUMN IF NOT EXISTS tovi_disc_campanha_conf_id INT NULL,
  ADD COLUMN IF NOT EXISTS tovi_disc_mailing_conf_id INT NULL,
  ADD COLUMN IF NOT EXISTS tipo VARCHAR(32) NULL,
  ADD COLUMN IF NOT EXISTS nota VARCHAR(32) NULL,
  ADD COLUMN IF NOT EXISTS classificacao TEXT NULL,
  ADD COLUMN IF NOT EXISTS submotivo01 TEXT NULL,
  ADD COLUMN IF NOT EXISTS submotivo02 TEXT NULL,
  ADD COLUMN IF NOT EXISTS justificativa TEXT NULL,
  ADD COLUMN IF NOT EXISTS codigo VARCHAR(255) NULL;

-- The chat tables keep phone, name, e-mail, document, order and custom fields in Base64.
CREATE TABLE IF NOT EXISTS tovi_core_contatos_chat_ctrl (
  id BIGINT AUTO_INCREMENT PRIMARY KEY
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

ALTER TABLE tovi_core_contatos_chat_ctrl
  ADD COLUMN IF NOT EXISTS datahora DATETIME NULL,
  ADD COLUMN IF NOT EXISTS data DATE NULL,
  ADD COLUMN IF NOT EXISTS telefone TEXT NULL,
  ADD COLUMN IF NOT EXISTS canal INT NULL,
  ADD COLUMN IF NOT EXISTS nome TEXT NULL,
  ADD COLUMN IF NOT EXISTS email TEXT NULL,
  ADD COLUMN IF NOT EXISTS cpf TEXT NULL,
  ADD COLUMN IF NOT EXISTS pedido TEXT NULL,
  ADD COLUMN IF NOT EXISTS tovi_vcrm_cliente_conf_id INT NULL,
  ADD COLUMN IF NOT EXISTS tovi_disc_mailing_new_list_id INT NULL,
  ADD COLUMN IF NOT EXISTS is_campo_01 TEXT NULL,
  ADD COLUMN IF NOT EXISTS is_campo_02 TEXT NULL,
  ADD COLUMN IF NOT EXISTS is_campo_03 TEXT NULL,
  ADD COLUMN IF NOT EXISTS is_campo_04 TEXT NULL,
  ADD COLUMN IF NOT EXISTS is_campo_05 TEXT NULL,
  ADD COLUMN IF NOT EXISTS is_campo_06 TEXT NULL,
  ADD COLUMN IF NOT EXISTS is_campo_07 TEXT NULL,
  ADD COLUMN IF NOT EXISTS is_campo_08 TEXT NULL,
  ADD COLUMN IF NOT EXISTS is_campo_09 TEXT NULL,
  ADD COLUMN IF NOT EXISTS is_campo_10 TEXT NULL,
  ADD COLUMN IF NOT EXISTS is_campo_11 TEXT NULL,
  ADD COLUMN IF NOT EXISTS is_campo_12 TEXT NULL,
  ADD COLUMN IF NOT EXISTS is_campo_13 TEXT NULL,
  ADD COLUMN IF NOT EXISTS is_campo_14 TEXT NULL,
  ADD COLUMN IF NOT EXISTS is_campo_15 TEXT NULL,
  ADD COLUMN IF NOT EXISTS is_campo_16 TEXT NULL,
  ADD COLUMN IF NOT EXISTS is_campo_17 TEXT NULL,
  ADD COLUMN IF NOT EXISTS is_campo_18 TEXT NULL,
  ADD COLUMN IF NOT EXISTS is_campo_19 TEXT NULL,
  ADD COLUMN IF NOT EXISTS is_campo_20 TEXT NULL;

CREATE TABLE IF NOT EXISTS tovi_core_contatos_chat_hist (
  id BIGINT AUTO_INCREMENT PRIMARY KEY
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

ALTER TABLE tovi_core_contatos_chat_hist
  ADD COLUMN IF NOT EXISTS tovi_core_contatos_chat_ctrl_id BIGINT NULL,
  ADD COLUMN IF NOT EXISTS data DATE NULL,
  ADD COLUMN IF NOT EXISTS tipo VARCHAR(32) NULL,
  ADD COLUMN IF NOT EXISTS observacao TEXT NULL,
  ADD COLUMN IF NOT EXISTS tovi_work_colaborador_conf_id INT NULL,
  ADD COLUMN IF NOT EXISTS tovi_pabx_serv_fila_universal_classificacao_conf_id INT NULL,
  ADD COLUMN IF NOT EXISTS tovi_pabx_serv_fila_universal_classificacao_sub_conf_id INT NULL;

DELETE FROM tovi_disc_mailing_new_list WHERE id BETWEEN 520000 AND 520099;
INSERT INTO tovi_disc_mailing_new_list (id, tovi_disc_campanha_conf_id, tovi_disc_mailing_conf_id, tipo, nota,
  classificacao, submotivo01, submotivo02, justificativa, codigo)
VALUES (520001, 1, 1, 'VENDA', NULL, NULL, NULL, NULL, NULL, 'EXT-7781'),
       (520002, 1, 1, 'NPS', '9', 'Promotor', 'Atendimento', 'Prazo', 'Resolveu tudo na primeira ligação.', 'EXT-7782');

DELETE FROM tovi_core_contatos_ctrl WHERE id BETWEEN 520000 AND 520099;
DELETE FROM tovi_core_contatos_hist WHERE id BETWEEN 520000 AND 520099;

-- The popped customer: fields 1 and 3 shown, field 2 hidden between them.
INSERT INTO tovi_core_contatos_ctrl (id, datahora, data, class, canal, ddr, telefone, nome, email, cpf, pedido, codigo,
  tovi_vcrm_cliente_conf_id, tovi_call_empresa_conf_id, is_campo_01, is_campo_02, is_campo_03, is_campo_04)
VALUES (520001, NOW(), CURDATE(), 1, 1, '1140028922', '11987654321', 'Mariana Duarte', 'mariana.duarte@example.com',
        '12345678909', 'PED-2031', 'CLI-88', 7, 1, 'SIM#Cidade#São Paulo', 'N#Score interno#A+',
        'True#Portal do cliente#www.example.com/cliente/88', 'Y##sem descrição');

-- Earlier services of the same customer (phone and contact 7), and one of another.
INSERT INTO tovi_core_contatos_ctrl (id, datahora, data, class, canal, ddr, telefone, nome, email, cpf, pedido,
  tovi_vcrm_cliente_conf_id, tovi_call_empresa_conf_id, is_campo_01)
VALUES (520002, DATE_SUB(NOW(), INTERVAL 3 DAY), DATE_SUB(CURDATE(), INTERVAL 3 DAY), 2, 1, '1140028922', '11987654321',
        'Mariana Duarte', 'mariana.duarte@example.com', '12345678909', 'PED-1999', 7, 1, 'SIM#Cidade#São Paulo'),
       (520003, DATE_SUB(NOW(), INTERVAL 12 DAY), DATE_SUB(CURDATE(), INTERVAL 12 DAY), 5, 1, '1140028922', '11987654321',
        'Mariana Duarte', 'mariana.duarte@example.com', '12345678909', 'PED-50%_off', 7, 1, 'SIM#Cidade#Campinas'),
       (520004, DATE_SUB(NOW(), INTERVAL 20 DAY), DATE_SUB(CURDATE(), INTERVAL 20 DAY), 0, 1, '1140028922', '11987654321',
        'Mariana D\\uarte O''Neil', 'mariana.duarte@example.com', '12345678909', 'PED-1500', 7, 1, NULL),
       (520005, DATE_SUB(NOW(), INTERVAL 5 DAY), DATE_SUB(CURDATE(), INTERVAL 5 DAY), 0, 1, '1130304040', '21999990000',
        'Rafael Lima', 'rafael@example.com', '98765432100', 'PED-50Xoff', NULL, 1, NULL);

INSERT INTO tovi_core_contatos_hist (id, datahora, data, ddr, telefone, tovi_work_colaborador_conf_id,
  tovi_call_empresa_conf_id, tovi_core_contatos_ctrl_id, observacao, protocolo, tovi_disc_mailing_new_list_id,
  tovi_pabx_serv_fila_universal_classificacao_conf_id, is_classificacao_finalizadora, is_pesq_aval)
VALUES (520001, NOW(), CURDATE(), '1140028922', '11987654321', 4901, 1, '520001', 'Cliente pediu segunda via.',
        '00020261214', 520001, NULL, 'N', 0),
       (520002, DATE_SUB(NOW(), INTERVAL 3 DAY), DATE_SUB(CURDATE(), INTERVAL 3 DAY), '1140028922', '11987654321', 4901, 1,
        '520002', 'Venda confirmada; entrega em 5 dias.', '00020261211', 520001, 1, 'Y', 1),
       (520003, DATE_SUB(NOW(), INTERVAL 12 DAY), DATE_SUB(CURDATE(), INTERVAL 12 DAY), '1140028922', '11987654321', 4901,
        1, '520003', 'Discador: cliente sem interesse.', '00020261202', 520001, 2, 'N', 0),
       (520004, DATE_SUB(NOW(), INTERVAL 20 DAY), DATE_SUB(CURDATE(), INTERVAL 20 DAY), '1140028922', '11987654321', 4901,
        1, '520004', 'Dúvida sobre a fatura -- resolvida.', '00020261124', NULL, 2, 'Y', 0),
       (520005, DATE_SUB(NOW(), INTERVAL 5 DAY), DATE_SUB(CURDATE(), INTERVAL 5 DAY), '1130304040', '21999990000', 4901, 1,
        '520005', 'Outro cliente.', '00020261209', NULL, 1, 'Y', 0);

DELETE FROM tovi_core_contatos_chat_ctrl WHERE id BETWEEN 520000 AND 520099;
DELETE FROM tovi_core_contatos_chat_hist WHERE id BETWEEN 520000 AND 520099;
INSERT INTO tovi_core_contatos_chat_ctrl (id, datahora, data, telefone, canal, nome, email, cpf, pedido,
  tovi_vcrm_cliente_conf_id, tovi_disc_mailing_new_list_id)
VALUES (520001, DATE_SUB(NOW(), INTERVAL 7 DAY), DATE_SUB(CURDATE(), INTERVAL 7 DAY), TO_BASE64('11987654321'), 3,
        TO_BASE64('Mariana Duarte'), TO_BASE64('mariana.duarte@example.com'), TO_BASE64('12345678909'),
        TO_BASE64('PED-2031'), 7, 520001);
INSERT INTO tovi_core_contatos_chat_hist (id, tovi_core_contatos_chat_ctrl_id, data, tipo, observacao,
  tovi_work_colaborador_conf_id, tovi_pabx_serv_fila_universal_classificacao_conf_id)
VALUES (520001, 520001, DATE_SUB(CURDATE(), INTERVAL 7 DAY), '1', 'Pediu o código de rastreio pelo WhatsApp.', 4901, 2);

-- The demo team sees the popped customer's main fields and, beside them,
-- the caller's history.
UPDATE tovi_work_equipe_parametros_conf SET painel_agente_exibir_atendimento_hist_act = 'Y',
  painel_agente_exibir_ddr_act = 'Y', painel_agente_exibir_telefone_act = 'Y', painel_agente_exibir_codigo_act = 'Y',
  painel_agente_exibir_nome_act = 'Y', painel_agente_exibir_email_act = 'Y', painel_agente_exibir_documento_act = 'Y',
  painel_agente_exibir_pedido_act = 'Y'
WHERE id = 1;

-- Integration groups of each moment of a service, the SIP-state web hook,
-- queue memberships of agents and teams with their service-level indicators,
-- and the classifications of the queues. Tables may be shared with other
-- lists: each is created with its key only and gets its columns added when
-- missing. Demo rows make every list non-empty for agente1 (team 1, company 1);
-- rows of tables other lists also fill use ids from 801.

CREATE TABLE IF NOT EXISTS tovi_kytagent_integrador_conf (id INT NOT NULL AUTO_INCREMENT PRIMARY KEY)
  ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
-- The kind is kept as text here so that a kind that is not a number can be tried.
ALTER TABLE tovi_kytagent_integrador_conf
  ADD COLUMN IF NOT EXISTS active CHAR(1) NOT NULL DEFAULT 'Y',
  ADD COLUMN IF NOT EXISTS descricao VARCHAR(255) NULL,
  ADD COLUMN IF NOT EXISTS integrador_tipo VARCHAR(11) NULL,
  ADD COLUMN IF NOT EXISTS integrador_dest VARCHAR(1024) NULL,
  ADD COLUMN IF NOT EXISTS integrador_autenticacao_tipo VARCHAR(32) NULL,
  ADD COLUMN IF NOT EXISTS integrador_usuario VARCHAR(255) NULL,
  ADD COLUMN IF NOT EXISTS integrador_senha VARCHAR(255) NULL,
  ADD COLUMN IF NOT EXISTS integrador_token VARCHAR(1024) NULL,
  ADD COLUMN IF NOT EXISTS integrador_assunto VARCHAR(255) NULL,
  ADD COLUMN IF NOT EXISTS integrador_body TEXT NULL,
  ADD COLUMN IF NOT EXISTS integrador_sepa VARCHAR(8) NULL,
  ADD COLUMN IF NOT EXISTS param0_act CHAR(1) NULL, ADD COLUMN IF NOT EXISTS param1_act CHAR(1) NULL,
  ADD COLUMN IF NOT EXISTS param2_act CHAR(1) NULL, ADD COLUMN IF NOT EXISTS param3_act CHAR(1) NULL,
  ADD COLUMN IF NOT EXISTS param4_act CHAR(1) NULL, ADD COLUMN IF NOT EXISTS param5_act CHAR(1) NULL,
  ADD COLUMN IF NOT EXISTS param6_act CHAR(1) NULL, ADD COLUMN IF NOT EXISTS param7_act CHAR(1) NULL,
  ADD COLUMN IF NOT EXISTS param8_act CHAR(1) NULL, ADD COLUMN IF NOT EXISTS param9_act CHAR(1) NULL,
  ADD COLUMN IF NOT EXISTS param0_val VARCHAR(255) NULL, ADD COLUMN IF NOT EXISTS param1_val VARCHAR(255) NULL,
  ADD COLUMN IF NOT EXISTS param2_val VARCHAR(255) NULL, ADD COLUMN IF NOT EXISTS param3_val VARCHAR(255) NULL,
  ADD COLUMN IF NOT EXISTS param4_val VARCHAR(255) NULL, ADD COLUMN IF NOT EXISTS param5_val VARCHAR(255) NULL,
  ADD COLUMN IF NOT EXISTS param6_val VARCHAR(255) NULL, ADD COLUMN IF NOT EXISTS param7_val VARCHAR(255) NULL,
  ADD COLUMN IF NOT EXISTS param8_val VARCHAR(255) NULL, ADD COLUMN IF NOT EXISTS param9_val VARCHAR(255) NULL,
  ADD COLUMN IF NOT EXISTS param0_nome_act CHAR(1) NULL, ADD COLUMN IF NOT EXISTS param1_nome_act CHAR(1) NULL,
  ADD COLUMN IF NOT EXISTS param2_nome_act CHAR(1) NULL, ADD COLUMN IF NOT EXISTS param3_nome_act CHAR(1) NULL,
  ADD COLUMN IF NOT EXISTS param4_nome_act CHAR(1) NULL, ADD COLUMN IF NOT EXISTS param5_nome_act CHAR(1) NULL,
  ADD COLUMN IF NOT EXISTS param6_nome_act CHAR(1) NULL, ADD COLUMN IF NOT EXISTS param7_nome_act CHAR(1) NULL,
  ADD COLUMN IF NOT EXISTS param8_nome_act CHAR(1) NULL, ADD COLUMN IF NOT EXISTS param9_nome_act CHAR(1) NULL,
  ADD COLUMN IF NOT EXISTS param0_nome_txt VARCHAR(255) NULL, ADD COLUMN IF NOT EXISTS param1_nome_txt VARCHAR(255) NULL,
  ADD COLUMN IF NOT EXISTS param2_nome_txt VARCHAR(255) NULL, ADD COLUMN IF NOT EXISTS param3_nome_txt VARCHAR(255) NULL,
  ADD COLUMN IF NOT EXISTS param4_nome_txt VARCHAR(255) NULL, ADD COLUMN IF NOT EXISTS param5_nome_txt VARCHAR(255) NULL,
  ADD COLUMN IF NOT EXISTS param6_nome_txt VARCHAR(255) NULL, ADD COLUMN IF NOT EXISTS param7_nome_txt VARCHAR(255) NULL,
  ADD COLUMN IF NOT EXISTS param8_nome_txt VARCHAR(255) NULL, ADD COLUMN IF NOT EXISTS param9_nome_txt VARCHAR(255) NULL;

CREATE TABLE IF NOT EXISTS tovi_kytagent_grupo_integrador_conf (id INT NOT NULL AUTO_INCREMENT PRIMARY KEY)
  ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
ALTER TABLE tovi_kytagent_grupo_integrador_conf
  ADD COLUMN IF NOT EXISTS active CHAR(1) NOT NULL DEFAULT 'Y',
  ADD COLUMN IF NOT EXISTS descricao VARCHAR(255) NULL;

CREATE TABLE IF NOT EXISTS tovi_kytagent_grupo_integrador_has_integrador (id INT NOT NULL AUTO_INCREMENT PRIMARY KEY)
  ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
ALTER TABLE tovi_kytagent_grupo_integrador_has_integrador
  ADD COLUMN IF NOT EXISTS active CHAR(1) NOT NULL DEFAULT 'Y',
  ADD COLUMN IF NOT EXISTS prioridade INT NULL,
  ADD COLUMN IF NOT EXISTS tovi_kytagent_grupo_integrador_conf_id INT NULL,
  ADD COLUMN IF NOT EXISTS tovi_kytagent_integrador_conf_id INT NULL;

CREATE TABLE IF NOT EXISTS tovi_kytagent_webhook_conf (id INT NOT NULL AUTO_INCREMENT PRIMARY KEY)
  ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
ALTER TABLE tovi_kytagent_webhook_conf
  ADD COLUMN IF NOT EXISTS active CHAR(1) NOT NULL DEFAULT 'Y',
  ADD COLUMN IF NOT EXISTS descricao VARCHAR(255) NULL,
  ADD COLUMN IF NOT EXISTS webhook VARCHAR(1024) NULL;

ALTER TABLE tovi_pabx_serv_fila_universal_ctr
  ADD COLUMN IF NOT EXISTS tovi_call_empresa_conf_id INT NULL,
  ADD COLUMN IF NOT EXISTS call_active CHAR(1) NOT NULL DEFAULT 'N',
  ADD COLUMN IF NOT EXISTS chat_active CHAR(1) NOT NULL DEFAULT 'N',
  ADD COLUMN IF NOT EXISTS mail_active CHAR(1) NOT NULL DEFAULT 'N',
  ADD COLUMN IF NOT EXISTS call_kpi_cod INT NULL,
  ADD COLUMN IF NOT EXISTS chat_desconexao_automatica_act CHAR(1) NOT NULL DEFAULT 'N',
  ADD COLUMN IF NOT EXISTS chat_desconexao_automatica_tmp INT NULL,
  ADD COLUMN IF NOT EXISTS chat_desconexao_automatica_msg VARCHAR(1024) NULL,
  ADD COLUMN IF NOT EXISTS chat_desconexao_automatica_pri_msg VARCHAR(1024) NULL,
  ADD COLUMN IF NOT EXISTS chat_desconexao_automatica_seg_msg VARCHAR(1024) NULL,
  ADD COLUMN IF NOT EXISTS chat_mensagem_saudacao_act CHAR(1) NOT NULL DEFAULT 'N',
  ADD COLUMN IF NOT EXISTS chat_mensagem_saudacao_msg VARCHAR(1024) NULL,
  ADD COLUMN IF NOT EXISTS chat_mensagem_desconexao_msg VARCHAR(1024) NULL,
  ADD COLUMN IF NOT EXISTS chat_pesquisa_act CHAR(1) NOT NULL DEFAULT 'N',
  ADD COLUMN IF NOT EXISTS chat_pesquisa_cod INT NULL,
  ADD COLUMN IF NOT EXISTS mail_mensagem_divisor_act CHAR(1) NOT NULL DEFAULT 'N',
  ADD COLUMN IF NOT EXISTS mail_mensagem_divisor_txt VARCHAR(255) NULL;

CREATE TABLE IF NOT EXISTS tovi_pabx_serv_fila_universal_kpi_conf (id INT NOT NULL AUTO_INCREMENT PRIMARY KEY)
  ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
ALTER TABLE tovi_pabx_serv_fila_universal_kpi_conf
  ADD COLUMN IF NOT EXISTS descricao VARCHAR(255) NULL,
  ADD COLUMN IF NOT EXISTS alerta_esp_t1 TIME NULL,
  ADD COLUMN IF NOT EXISTS alerta_esp_t2 TIME NULL,
  ADD COLUMN IF NOT EXISTS alerta_esp_t3 TIME NULL;

-- The agent's and the team's links to a queue carry the same permissions.
DELIMITER //
BEGIN NOT ATOMIC
  FOR link IN (SELECT 'tovi_work_colaborador_has_fila' AS name, 'tovi_work_colaborador_conf_id' AS owner
               UNION ALL SELECT 'tovi_work_equipe_has_fila', 'tovi_work_equipe_conf_id') DO
    EXECUTE IMMEDIATE CONCAT('CREATE TABLE IF NOT EXISTS ', link.name,
      ' (id INT NOT NULL AUTO_INCREMENT PRIMARY KEY) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4');
    EXECUTE IMMEDIATE CONCAT('ALTER TABLE ', link.name,
      ' ADD COLUMN IF NOT EXISTS active CHAR(1) NOT NULL DEFAULT ''Y'',',
      ' ADD COLUMN IF NOT EXISTS ', link.owner, ' INT NULL,',
      ' ADD COLUMN IF NOT EXISTS tovi_pabx_serv_fila_universal_ctr_id INT NULL,',
      ' ADD COLUMN IF NOT EXISTS fone_atendimento_act CHAR(1) NOT NULL DEFAULT ''N'',',
      ' ADD COLUMN IF NOT EXISTS fone_transferencia_act CHAR(1) NOT NULL DEFAULT ''N'',',
      ' ADD COLUMN IF NOT EXISTS chat_atendimento_act CHAR(1) NOT NULL DEFAULT ''N'',',
      ' ADD COLUMN IF NOT EXISTS chat_transferencia_act CHAR(1) NOT NULL DEFAULT ''N'',',
      ' ADD COLUMN IF NOT EXISTS mail_atendimento_act CHAR(1) NOT NULL DEFAULT ''N'',',
      ' ADD COLUMN IF NOT EXISTS mail_transferencia_act CHAR(1) NOT NULL DEFAULT ''N'',',
      ' ADD COLUMN IF NOT EXISTS penalty INT NULL,',
      ' ADD COLUMN IF NOT EXISTS is_default CHAR(1) NOT NULL DEFAULT ''N''');
  END FOR;
END //
DELIMITER ;

CREATE TABLE IF NOT EXISTS tovi_pabx_serv_fila_universal_classificacao_conf (id INT NOT NULL AUTO_INCREMENT PRIMARY KEY)
  ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
ALTER TABLE tovi_pabx_serv_fila_universal_classificacao_conf
  ADD COLUMN IF NOT EXISTS active CHAR(1) NOT NULL DEFAULT 'Y',
  ADD COLUMN IF NOT EXISTS descricao VARCHAR(255) NULL,
  ADD COLUMN IF NOT EXISTS tovi_call_empresa_conf_id INT NULL,
  ADD COLUMN IF NOT EXISTS hint_act CHAR(1) NOT NULL DEFAULT 'N',
  ADD COLUMN IF NOT EXISTS hint_msg VARCHAR(1024) NULL;

CREATE TABLE IF NOT EXISTS tovi_pabx_serv_fila_universal_classificacao_sub_conf (id INT NOT NULL AUTO_INCREMENT PRIMARY KEY)
  ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
ALTER TABLE tovi_pabx_serv_fila_universal_classificacao_sub_conf
  ADD COLUMN IF NOT EXISTS active CHAR(1) NOT NULL DEFAULT 'Y',
  ADD COLUMN IF NOT EXISTS descricao VARCHAR(255) NULL,
  ADD COLUMN IF NOT EXISTS hint_act CHAR(1) NOT NULL DEFAULT 'N',
  ADD COLUMN IF NOT EXISTS hint_msg VARCHAR(1024) NULL;

CREATE TABLE IF NOT EXISTS tovi_pabx_serv_fila_universal_has_classificacao (id INT NOT NULL AUTO_INCREMENT PRIMARY KEY)
  ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
ALTER TABLE tovi_pabx_serv_fila_universal_has_classificacao
  ADD COLUMN IF NOT EXISTS active CHAR(1) NOT NULL DEFAULT 'Y',
  ADD COLUMN IF NOT EXISTS tovi_pabx_serv_fila_universal_ctr_id INT NULL,
  ADD COLUMN IF NOT EXISTS tovi_pabx_serv_fila_universal_classificacao_conf_id INT NULL,
  ADD COLUMN IF NOT EXISTS disp_telefone CHAR(1) NOT NULL DEFAULT 'N',
  ADD COLUMN IF NOT EXISTS disp_chat CHAR(1) NOT NULL DEFAULT 'N',
  ADD COLUMN IF NOT EXISTS disp_email CHAR(1) NOT NULL DEFAULT 'N';

CREATE TABLE IF NOT EXISTS tovi_pabx_serv_fila_universal_classificacao_has_sub (id INT NOT NULL AUTO_INCREMENT PRIMARY KEY)
  ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
ALTER TABLE tovi_pabx_serv_fila_universal_classificacao_has_sub
  ADD COLUMN IF NOT EXISTS active CHAR(1) NOT NULL DEFAULT 'Y',
  ADD COLUMN IF NOT EXISTS tovi_pabx_serv_fila_universal_classificacao_conf_id INT NULL,
  ADD COLUMN IF NOT EXISTS tovi_pabx_serv_fila_universal_classificacao_sub_conf_id INT NULL,
  ADD COLUMN IF NOT EXISTS finalizadora CHAR(1) NOT NULL DEFAULT 'N',
  ADD COLUMN IF NOT EXISTS intervalo INT NULL,
  ADD COLUMN IF NOT EXISTS tipo_intervalo VARCHAR(16) NULL,
  ADD COLUMN IF NOT EXISTS redial CHAR(1) NOT NULL DEFAULT 'N',
  ADD COLUMN IF NOT EXISTS finalizadora_fone CHAR(1) NOT NULL DEFAULT 'N',
  ADD COLUMN IF NOT EXISTS agendar CHAR(1) NOT NULL DEFAULT 'N',
  ADD COLUMN IF NOT EXISTS tovi_disc_mailing_conf_id INT NULL,
  ADD COLUMN IF NOT EXISTS compromisso_auto_exec CHAR(1) NOT NULL DEFAULT 'N',
  ADD COLUMN IF NOT EXISTS form_externo CHAR(1) NOT NULL DEFAULT 'N',
  ADD COLUMN IF NOT EXISTS form_externo_conf_id INT NULL,
  ADD COLUMN IF NOT EXISTS mailing_add_fone_act CHAR(1) NOT NULL DEFAULT 'N',
  ADD COLUMN IF NOT EXISTS mailing_change_fone_act CHAR(1) NOT NULL DEFAULT 'N',
  ADD COLUMN IF NOT EXISTS mailing_del_fone_act CHAR(1) NOT NULL DEFAULT 'N',
  ADD COLUMN IF NOT EXISTS mailing_setnext_fone_act CHAR(1) NOT NULL DEFAULT 'N',
  ADD COLUMN IF NOT EXISTS sucesso CHAR(1) NOT NULL DEFAULT 'N',
  ADD COLUMN IF NOT EXISTS abordado CHAR(1) NOT NULL DEFAULT 'N',
  ADD COLUMN IF NOT EXISTS contatado CHAR(1) NOT NULL DEFAULT 'N',
  ADD COLUMN IF NOT EXISTS mailing_add_lead_act CHAR(1) NOT NULL DEFAULT 'N',
  ADD COLUMN IF NOT EXISTS mailing_add_newlead_act CHAR(1) NOT NULL DEFAULT 'N',
  ADD COLUMN IF NOT EXISTS painel_agente_integrador_act CHAR(1) NOT NULL DEFAULT 'N',
  ADD COLUMN IF NOT EXISTS tovi_kytagent_integrador_conf_id INT NULL,
  ADD COLUMN IF NOT EXISTS compromisso_data_criacao_max_act CHAR(1) NOT NULL DEFAULT 'N',
  ADD COLUMN IF NOT EXISTS compromisso_data_criacao_max_qtd INT NULL,
  ADD COLUMN IF NOT EXISTS compromisso_data_compromisso_max_act CHAR(1) NOT NULL DEFAULT 'N',
  ADD COLUMN IF NOT EXISTS compromisso_data_compromisso_max_qtd INT NULL,
  ADD COLUMN IF NOT EXISTS calendario_horario_dom VARCHAR(64) NULL,
  ADD COLUMN IF NOT EXISTS calendario_horario_seg VARCHAR(64) NULL,
  ADD COLUMN IF NOT EXISTS calendario_horario_ter VARCHAR(64) NULL,
  ADD COLUMN IF NOT EXISTS calendario_horario_qua VARCHAR(64) NULL,
  ADD COLUMN IF NOT EXISTS calendario_horario_qui VARCHAR(64) NULL,
  ADD COLUMN IF NOT EXISTS calendario_horario_sex VARCHAR(64) NULL,
  ADD COLUMN IF NOT EXISTS calendario_horario_sab VARCHAR(64) NULL;

-- Demo: one integration group per moment (1 to 7), one for a classification (8).
-- Kinds as stored: 1 file, 2 program, 3 browser, 4 HTTP request, 5 help-desk ticket, 6 embedded browser.
DELETE FROM tovi_kytagent_integrador_conf WHERE id BETWEEN 1 AND 10;
INSERT INTO tovi_kytagent_integrador_conf (id, active, descricao, integrador_tipo, integrador_dest,
  integrador_autenticacao_tipo, integrador_usuario, integrador_senha, integrador_token, integrador_assunto,
  integrador_body, integrador_sepa, param0_act, param0_val, param0_nome_act, param0_nome_txt,
  param1_act, param1_val, param1_nome_act, param1_nome_txt, param9_act, param9_val, param9_nome_act, param9_nome_txt)
VALUES
  (1, 'Y', 'Arquivo de chamada', '1', 'C:\\Integracao\\INTEGRADOR.CFG', 'NONE', NULL, NULL, NULL, NULL, NULL, ';',
   'Y', '${NUMERO}', 'N', NULL, 'Y', '${PROTOCOLO}', 'N', NULL, 'N', NULL, 'N', NULL),
  (2, 'Y', 'CRM externo', '4', 'http://${SERVIDOR_HTTP}/crm/chamada', 'BASIC', 'integracao', 'Integ#Senha-demo', NULL,
   NULL, NULL, '&', 'Y', '${NUMERO}', 'Y', 'telefone', 'Y', '${AGENTE}', 'Y', 'agente', 'Y', '${FILA}', 'Y', 'fila'),
  (3, 'Y', 'Fim de chamada', '4', 'http://127.0.0.1:51380/fim', 'BEARER', NULL, NULL, 'tok-demo-4f1c9a77', NULL,
   NULL, '&', 'Y', '${PROTOCOLO}', 'Y', 'protocolo', 'N', NULL, 'N', NULL, 'N', NULL, 'N', NULL),
  (4, 'Y', 'Ficha do cliente', '3', 'http://127.0.0.1:51380/ficha?tel=', 'NONE', NULL, NULL, NULL, NULL, NULL, '',
   'Y', '${NUMERO}', 'N', NULL, 'N', NULL, 'N', NULL, 'N', NULL, 'N', NULL),
  (5, 'Y', 'Programa de chat', '2', 'C:\\Programas\\chat.exe', 'NONE', NULL, NULL, NULL, NULL, NULL, ' ',
   'Y', '${CHAT_ID}', 'N', NULL, 'N', NULL, 'N', NULL, 'N', NULL, 'N', NULL),
  (6, 'Y', 'Registro de chat', '4', 'http://127.0.0.1:51380/chat/fim', 'BASIC', 'integracao', 'Integ#Senha-demo', NULL,
   NULL, NULL, '&', 'Y', '${CHAT_ID}', 'Y', 'chat', 'N', NULL, 'N', NULL, 'N', NULL, 'N', NULL),
  (7, 'Y', 'Painel embutido', '6', 'http://127.0.0.1:51380/painel', 'NONE', NULL, NULL, NULL, NULL, NULL, '&',
   'Y', '${AGENTE}', 'Y', 'agente', 'N', NULL, 'N', NULL, 'N', NULL, 'N', NULL),
  (8, 'Y', 'Chamado de mensagem', '5', 'http://127.0.0.1:51380/helpdesk/tickets', 'BEARER', NULL, NULL,
   'tok-demo-4f1c9a77', 'Mensagem ${PROTOCOLO}', '{"assunto": "${ASSUNTO}"}', '', 'Y', '${EMAIL}', 'Y', 'email',
   'N', NULL, 'N', NULL, 'N', NULL, 'N', NULL),
  (9, 'Y', 'Venda registrada', '4', 'http://127.0.0.1:51380/vendas', 'NONE', NULL, NULL, NULL, NULL, NULL, '&',
   'Y', '${CLASSIFICACAO}', 'Y', 'classificacao', 'N', NULL, 'N', NULL, 'N', NULL, 'N', NULL),
  (10, 'N', 'Integração desligada', '4', 'http://127.0.0.1:51380/antiga', 'NONE', NULL, NULL, NULL, NULL, NULL, '&',
   'N', NULL, 'N', NULL, 'N', NULL, 'N', NULL, 'N', NULL, 'N', NULL);

DELETE FROM tovi_kytagent_grupo_integrador_conf WHERE id BETWEEN 1 AND 8;
INSERT INTO tovi_kytagent_grupo_integrador_conf (id, active, descricao)
VALUES (1, 'Y', 'Início de chamada'), (2, 'Y', 'Fim de chamada'), (3, 'Y', 'Chamada sob pedido'),
       (4, 'Y', 'Início de chat'), (5, 'Y', 'Fim de chat'), (6, 'Y', 'Chat sob pedido'),
       (7, 'Y', 'Mensagem sob pedido'), (8, 'Y', 'Classificação de venda');

-- Group 1 runs the file after the CRM request (priority); the inactive integration is left out.
DELETE FROM tovi_kytagent_grupo_integrador_has_integrador WHERE id BETWEEN 1 AND 10;
INSERT INTO tovi_kytagent_grupo_integrador_has_integrador (id, active, prioridade, tovi_kytagent_grupo_integrador_conf_id,
  tovi_kytagent_integrador_conf_id)
VALUES (1, 'Y', 2, 1, 1), (2, 'Y', 1, 1, 2), (3, 'Y', 3, 1, 10), (4, 'Y', 1, 2, 3), (5, 'Y', 1, 3, 4),
       (6, 'Y', 1, 4, 5), (7, 'Y', 1, 5, 6), (8, 'Y', 1, 6, 7), (9, 'Y', 1, 7, 8), (10, 'Y', 1, 8, 9);

DELETE FROM tovi_kytagent_webhook_conf WHERE id = 1;
INSERT INTO tovi_kytagent_webhook_conf (id, active, descricao, webhook)
VALUES (1, 'Y', 'Estado SIP', 'http://127.0.0.1:51380/webhook/sipstate');

UPDATE tovi_work_equipe_parametros_conf SET
  painel_agente_integrador_act = 'Y', painel_agente_integrador_interna_act = 'Y',
  painel_agente_integrador_entrada_act = 'Y', painel_agente_integrador_saida_act = 'Y',
  tovi_kytagent_integrador_conf_id = 1,
  painel_agente_integrador_end_act = 'Y', painel_agente_integrador_end_entrada_act = 'Y',
  tovi_kytagent_integrador_end_conf_id = 2,
  painel_agente_integrador_manual_act = 'Y', painel_agente_integrador_manual_entrada_act = 'Y',
  painel_agente_integrador_manual_saida_act = 'Y', tovi_kytagent_integrador_manual_conf_id = 3,
  painel_agente_integrador_chat_act = 'Y', painel_agente_integrador_chat_entrada_act = 'Y',
  tovi_kytagent_integrador_chat_conf_id = 4,
  painel_agente_integrador_chat_end_act = 'Y', tovi_kytagent_integrador_chat_end_conf_id = 5,
  painel_agente_integrador_chat_manual_act = 'Y', painel_agente_integrador_chat_manual_entrada_act = 'Y',
  tovi_kytagent_integrador_chat_manual_conf_id = 6,
  painel_agente_integrador_mensageria_act = 'Y', painel_agente_integrador_mensageria_id = 7,
  painel_agente_webhook_act = 'Y', tovi_kytagent_webhook_conf_id = 1
WHERE id = 1;

-- Queues of the demo company: sales with a service-level indicator, support without one.
DELETE FROM tovi_pabx_serv_fila_universal_kpi_conf WHERE id = 801;
INSERT INTO tovi_pabx_serv_fila_universal_kpi_conf (id, descricao, alerta_esp_t1, alerta_esp_t2, alerta_esp_t3)
VALUES (801, 'Atendimento em 20s', '00:00:20', '00:01:00', '00:02:30');

UPDATE tovi_pabx_serv_fila_universal_ctr SET tovi_call_empresa_conf_id = 1, call_active = 'Y', chat_active = 'Y',
  mail_active = 'N', call_kpi_cod = 801, chat_desconexao_automatica_act = 'Y', chat_desconexao_automatica_tmp = 300,
  chat_desconexao_automatica_msg = 'Chat encerrado por inatividade.',
  chat_desconexao_automatica_pri_msg = 'Ainda está aí?', chat_desconexao_automatica_seg_msg = 'O chat será encerrado.',
  chat_mensagem_saudacao_act = 'Y', chat_mensagem_saudacao_msg = 'Olá! Sou da equipe de vendas.',
  chat_mensagem_desconexao_msg = 'Obrigado pelo contato.', chat_pesquisa_act = 'Y', chat_pesquisa_cod = 1,
  mail_mensagem_divisor_act = 'N', mail_mensagem_divisor_txt = NULL
WHERE id = 1;
UPDATE tovi_pabx_serv_fila_universal_ctr SET tovi_call_empresa_conf_id = 1, call_active = 'Y', chat_active = 'Y',
  mail_active = 'Y', call_kpi_cod = NULL, mail_mensagem_divisor_act = 'Y',
  mail_mensagem_divisor_txt = '--- Responda acima desta linha ---'
WHERE id = 2;

DELETE FROM tovi_work_colaborador_has_fila WHERE id BETWEEN 801 AND 803;
INSERT INTO tovi_work_colaborador_has_fila (id, active, tovi_work_colaborador_conf_id, tovi_pabx_serv_fila_universal_ctr_id,
  fone_atendimento_act, fone_transferencia_act, chat_atendimento_act, chat_transferencia_act, mail_atendimento_act,
  mail_transferencia_act, penalty, is_default)
VALUES (801, 'Y', 2, 1, 'Y', 'Y', 'Y', 'N', 'N', 'N', 1, 'Y'),
       (802, 'Y', 2, 2, 'Y', 'N', 'N', 'Y', 'Y', 'Y', 2, 'N'),
       (803, 'Y', 3, 1, 'Y', 'Y', 'N', 'N', 'N', 'N', 1, 'Y');

DELETE FROM tovi_work_equipe_has_fila WHERE id BETWEEN 801 AND 802;
INSERT INTO tovi_work_equipe_has_fila (id, active, tovi_work_equipe_conf_id, tovi_pabx_serv_fila_universal_ctr_id,
  fone_atendimento_act, fone_transferencia_act, chat_atendimento_act, chat_transferencia_act, mail_atendimento_act,
  mail_transferencia_act, penalty, is_default)
VALUES (801, 'Y', 1, 1, 'Y', 'Y', 'Y', 'Y', 'N', 'N', 1, 'Y'),
       (802, 'Y', 1, 2, 'Y', 'Y', 'Y', 'Y', 'Y', 'Y', 2, 'N');

-- Classifications: sales (on both queues, with a hint) and support; an old one kept for history only.
DELETE FROM tovi_pabx_serv_fila_universal_classificacao_conf WHERE id BETWEEN 1 AND 3;
INSERT INTO tovi_pabx_serv_fila_universal_classificacao_conf (id, active, descricao, tovi_call_empresa_conf_id, hint_act,
  hint_msg)
VALUES (1, 'Y', 'Venda', 1, 'Y', 'Confirme o endereço de entrega.'), (2, 'Y', 'Suporte técnico', 1, 'N', NULL),
       (3, 'N', 'Campanha antiga', 1, 'N', NULL);

DELETE FROM tovi_pabx_serv_fila_universal_classificacao_sub_conf WHERE id BETWEEN 1 AND 4;
INSERT INTO tovi_pabx_serv_fila_universal_classificacao_sub_conf (id, active, descricao, hint_act, hint_msg)
VALUES (1, 'Y', 'Concluída', 'N', NULL), (2, 'Y', 'Retornar', 'Y', 'Combine o melhor horário.'),
       (3, 'N', 'Sem interesse', 'N', NULL), (4, 'Y', 'Resolvido', 'N', NULL);

DELETE FROM tovi_pabx_serv_fila_universal_classificacao_has_sub WHERE id BETWEEN 1 AND 5;
INSERT INTO tovi_pabx_serv_fila_universal_classificacao_has_sub (id, active,
  tovi_pabx_serv_fila_universal_classificacao_conf_id, tovi_pabx_serv_fila_universal_classificacao_sub_conf_id,
  finalizadora, intervalo, tipo_intervalo, redial, finalizadora_fone, agendar, tovi_disc_mailing_conf_id,
  compromisso_auto_exec, form_externo, form_externo_conf_id, sucesso, abordado, contatado,
  painel_agente_integrador_act, tovi_kytagent_integrador_conf_id, compromisso_data_criacao_max_act,
  compromisso_data_criacao_max_qtd, calendario_horario_dom, calendario_horario_seg, calendario_horario_sab)
VALUES (1, 'Y', 1, 1, 'Y', 0, 'D', 'N', 'Y', 'N', NULL, 'N', 'Y', 1, 'Y', 'Y', 'Y', 'Y', 8, 'N', NULL,
        '', '08:00:00&#45;18:00:00', '08:00:00&#45;12:00:00'),
       (2, 'Y', 1, 2, 'N', 3, 'D', 'Y', 'N', 'Y', 1, 'Y', 'N', NULL, 'N', 'Y', 'Y', 'N', NULL, 'Y', 20,
        NULL, NULL, NULL),
       (3, 'Y', 1, 3, 'Y', NULL, NULL, 'N', 'N', 'N', NULL, 'N', 'N', NULL, 'N', 'Y', 'Y', 'N', NULL, 'N', NULL,
        NULL, NULL, NULL),
       (4, 'Y', 2, 4, 'Y', NULL, NULL, 'N', 'N', 'N', NULL, 'N', 'N', NULL, 'Y', 'Y', 'Y', 'N', NULL, 'N', NULL,
        NULL, NULL, NULL),
       (5, 'N', 3, 1, 'Y', NULL, NULL, 'N', 'N', 'N', NULL, 'N', 'N', NULL, 'N', 'N', 'N', 'N', NULL, 'N', NULL,
        NULL, NULL, NULL);

DELETE FROM tovi_pabx_serv_fila_universal_has_classificacao WHERE id BETWEEN 1 AND 3;
INSERT INTO tovi_pabx_serv_fila_universal_has_classificacao (id, active, tovi_pabx_serv_fila_universal_ctr_id,
  tovi_pabx_serv_fila_universal_classificacao_conf_id, disp_telefone, disp_chat, disp_email)
VALUES (1, 'Y', 1, 1, 'Y', 'Y', 'Y'), (2, 'Y', 2, 1, 'Y', 'N', 'Y'), (3, 'Y', 2, 2, 'Y', 'Y', 'Y');

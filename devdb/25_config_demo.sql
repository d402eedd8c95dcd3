-- The demo company: one company, department, operation and team, a
-- supervisor and two agents with known passwords (stored as the program's
-- password hash, lower-case hex), an agent at first login with an enciphered
-- initial password, a SIP server on 127.0.0.1, routes, pauses, two queues,
-- quick replies and a messaging account. Ids below 1000 belong to the demo;
-- tests use their own rows.
--   supervisor / Super#2026     agente1 / Agente1#2026     agente2 / Agente2#2026
--   novato / Inicial#2026 (its supervisor asks for a new password at the next login; changed today, so
--   it has not expired)

DELETE FROM tovi_call_empresa_conf WHERE id = 1;
INSERT INTO tovi_call_empresa_conf (id, active, descricao, cnpj, tovi_work_colaborador_conf_id, user_pass_max_expire,
  tovi_vcrm_cliente_indexar)
VALUES (1, 'Y', 'Quorvel Demo', '12.345.678/0001-95', 1, 90, 'CPF');

DELETE FROM tovi_call_departamento_conf WHERE id = 1;
INSERT INTO tovi_call_departamento_conf (id, active, descricao, tovi_work_colaborador_conf_id, tovi_call_empresa_conf_id)
VALUES (1, 'Y', 'Atendimento', 1, 1);

DELETE FROM tovi_call_operacao_conf WHERE id = 1;
INSERT INTO tovi_call_operacao_conf (id, active, descricao, tovi_work_colaborador_conf_id, tovi_call_departamento_conf_id)
VALUES (1, 'Y', 'SAC', 1, 1);

DELETE FROM tovi_sist_usuario_perfil_conf WHERE id IN (1, 2);
INSERT INTO tovi_sist_usuario_perfil_conf (id, descricao, tipo) VALUES (1, 'Supervisor', 1), (2, 'Agente', 2);

-- The demo agents work at any hour of any day; tests that depend on the hour
-- keep agents and calendars of their own.
DELETE FROM tovi_call_empresa_calendario_conf WHERE id = 1;
INSERT INTO tovi_call_empresa_calendario_conf (id, descricao, dom, seg, ter, qua, qui, sex, sab)
VALUES (1, 'Comercial', '00:00:00&#45;23:59:59', '00:00:00&#45;23:59:59', '00:00:00&#45;23:59:59',
  '00:00:00&#45;23:59:59', '00:00:00&#45;23:59:59', '00:00:00&#45;23:59:59', '00:00:00&#45;23:59:59');

DELETE FROM tovi_sist_servidor_sip_conf WHERE id = 1;
INSERT INTO tovi_sist_servidor_sip_conf (id, slave_db_act, slave_db_addr, slave_db_port, redis_act, redis_addr, redis_port,
  redis_auth_user, redis_auth_pass, redis_get_interval, master_web_addr, master_web_port, master_web_protocol,
  slave_web_act, auth_method, auth_custom_url_01, auth_custom_step01_p01, auth_custom_step01_p02, ipaddress, remoteaddress)
VALUES (1, 'N', NULL, NULL, 'Y', '127.0.0.1', 56379, NULL, NULL, 2000, '127.0.0.1', 51380, 'HTTP',
  'N', '', NULL, 'demo-client', 'demo-client-secret', '127.0.0.1', '127.0.0.1');

-- The team's offline-message stock, 30, stands above the 28 pending messages
-- of caixa's inbox, so that her refresh cycles ask the pool for more.
DELETE FROM tovi_work_equipe_conf WHERE id = 1;
INSERT INTO tovi_work_equipe_conf (id, active, descricao, tovi_work_colaborador_conf_id, tovi_call_operacao_conf_id,
  fone_act, fone_classificacao_entrada_act, fone_classificacao_saida_act, fone_dialpad_act, fone_controle_audio_act,
  fone_controle_audio_fone, fone_controle_audio_mic, fone_controle_audio_dtmf, fone_popup_act, fone_popup_audio_act,
  fone_bringtofront_act, chat_act, chat_nsalas_qde, chat_popup_novas_act, chat_popup_respostas_act, chat_popup_audio_act,
  mensageria_mail_act, mensageria_form_act, mensageria_estoque_min, mensageria_popup_act,
  fone_posatendimento_act, fone_posatendimento_entrada_act, agenda_act, contato_act, lead_act,
  agenda_ordenar_contato, agenda_contato_status_1, agenda_contato_status_2, agenda_contato_status_3,
  agenda_contato_status_4, agenda_contato_status_5, lead_estoque_min, lead_meta_min, lead_autoopen_tmp,
  lead_autodial_tmp, propostas_estoque_min)
VALUES (1, 'Y', 'Equipe Demo', 1, 1,
  'Y', 'Y', 'Y', 'Y', 'Y', 7, 6, 5, 'Y', 'Y', 'Y', 'Y', 3, 'Y', 'Y', 'Y',
  'Y', 'Y', 30, 'Y', 'Y', 'Y', 'Y', 'Y', 'Y',
  'ASC', '01:00:00', '04:00:00', '24:00:00', '72:00:00', '168:00:00', 5, 10, '00:01:00', '00:00:30', 5);

DELETE FROM tovi_work_equipe_parametros_conf WHERE id = 1;
INSERT INTO tovi_work_equipe_parametros_conf (id, tovi_work_equipe_conf_id, painel_agente_exibir_mute_act,
  painel_agente_exibir_hold_act, painel_agente_exibir_dnd_act, painel_agente_hangup_beep_act,
  painel_agente_exibir_atendimento_act, painel_agente_exibir_atendimento_conf, painel_agente_exibir_historico_act,
  painel_agente_historico_qtd, painel_agente_xfer_blind_fila, painel_agente_xfer_blind_usuario,
  painel_agente_xfer_attended_usuario, painel_agente_spy, chat_hangup_beep_act, pausa_login_act, pausa_login_tmp,
  pausa_login_popup_act, pausa_login_popup_tmp, pausa_login_popup_msg, pausa_pos_atendimento_act,
  pausa_pos_atendimento_tmp, pausa_pos_popup_act, pausa_pos_popup_tmp, pausa_pos_popup_msg, pausa_ativa_sla_act,
  pausa_ativa_sla_tmp, pausa_ativa_sla_msg, tovi_call_operacao_pausa_conf_id, alarme_act, alarme_1_tmp, alarme_1_msg,
  alarme_2_tmp, alarme_2_msg, alarme_3_tmp, alarme_3_msg, painel_agente_schedule_pausa_act,
  painel_agente_schedule_pausa_msg, painel_agente_campo_01, painel_agente_clicktocall_act)
VALUES (1, 1, 'Y', 'Y', 'Y', 'Y', 'Y', 3, 'Y', 30, 'Y', 'Y', 'Y', 'Y', 'Y', 'Y', '00:00:50',
  'Y', '00:00:10', 'Você ficará disponível em breve.', 'Y', '00:00:50', 'Y', '00:00:10', 'Pausa pós-atendimento terminando.',
  'Y', '00:10:00', 'Pausa ativa &#40;SLA&#41; expirou&#59; volte ao atendimento.', 4, 'Y', '00:02:00', 'Primeiro alarme.',
  '00:05:00', 'Segundo alarme.', '00:10:00', 'Terceiro alarme.', 'Y', 'Pausa agendada em breve.', 'Campo livre 1', 'Y');
-- The demo team clicks to call; the agent choosing among several leads waits
-- in the team's operation pause "Discagem", which allows calls out. The
-- team works with the datebook, and with tickets on the platform's tickets
-- page (form 12).
UPDATE tovi_work_equipe_conf SET agenda_act = 'Y', tovi_vcrm_ticket_act = 'Y', tovi_vcrm_ticket_conf_id = 12
WHERE id = 1;
-- Its agents hand a call on blind to a queue or a colleague, attended to a
-- colleague, and swapped to a virtual extension, a colleague or a typed
-- number, switching between the two lines or talking to both.
UPDATE tovi_work_equipe_parametros_conf SET painel_agente_pendulo_ramal_virtual = 'Y', painel_agente_pendulo_usuario = 'Y',
  painel_agente_pendulo_dest_livre = 'Y', painel_agente_pendulo_conferencia3_act = 'Y'
WHERE tovi_work_equipe_conf_id = 1;
-- Its agents dial into the team's conference rooms from the conference button.
UPDATE tovi_work_equipe_parametros_conf SET painel_agente_meetme = 'Y' WHERE tovi_work_equipe_conf_id = 1;
-- Its agents are reminded of their coming appointments by a notice, and may
-- switch the datebook's notices and sounds in the settings.
UPDATE tovi_work_equipe_conf SET datebook_popup_futuros_act = 'Y' WHERE id = 1;
UPDATE tovi_work_equipe_parametros_conf SET painel_agente_exibir_controle_datebook_popup_vencidos_act = 'Y',
  painel_agente_exibir_controle_datebook_popup_vencidos_audio_act = 'Y',
  painel_agente_exibir_controle_datebook_popup_futuros_act = 'Y',
  painel_agente_exibir_controle_datebook_popup_futuros_audio_act = 'Y'
WHERE tovi_work_equipe_conf_id = 1;

DELETE FROM tovi_work_colaborador_conf WHERE id IN (1, 2, 3, 4);
INSERT INTO tovi_work_colaborador_conf (id, active, codigo_externo, matricula, tovi_sist_usuario_perfil_conf_id, login,
  senha, pass_change_act, is_last_change, descricao, email, tovi_call_empresa_calendario_conf_id, agente_idioma,
  agente_pais, app_log_general_act, app_log_general_lvl, tovi_work_equipe_conf_id, tovi_sist_servidor_sip_conf_id,
  app_sip_keepalive_tmp, monitorar, chat_act, chat_apelido_act, chat_apelido_txt, mensageria_mail_act,
  mensageria_form_act, mensageria_sms_act)
VALUES
  (1, 'Y', 'EXT-SUP', 'M0001', 1, 'supervisor', '6dece146c71b3f7027358933f1a94ca239dad4b82d1b5f', 'N',
   '2026-11-02 09:00:00', 'Supervisora Demo', 'supervisora@demo.quorvel.test', 1, 1, 55, 'Y', 3, 1, 1, 30, '2,3',
   'Y', 'N', NULL, 'Y', 'Y', 'Y'),
  (2, 'Y', 'EXT-A1', 'M0002', 2, 'agente1', 'ee97241748db6945fa4eb144b46b5e8045f5312225293b', 'N',
   '2026-11-02 09:00:00', 'Ana Agente', 'ana@demo.quorvel.test', 1, 1, 55, 'Y', 3, 1, 1, 30, NULL,
   'Y', 'Y', 'Ana', 'Y', 'N', 'Y'),
  (3, 'Y', 'EXT-A2', 'M0003', 2, 'agente2', '95c6b308be1527169f93079506b21c95d82621c9025e60', 'N',
   '2026-11-02 09:00:00', 'Bruno Agente', 'bruno@demo.quorvel.test', 1, 1, 55, 'N', 0, 1, 1, 30, NULL,
   'N', 'N', NULL, 'N', 'N', 'N'),
  (4, 'Y', 'EXT-N', 'M0004', 2, 'novato', '85167228a72940a2dbfcfd54e9b9c7e900c71d0677032e', 'Y',
   NOW(), 'Nina Novata', 'nina@demo.quorvel.test', 1, 1, 55, 'N', 0, 1, 1, 30, NULL,
   'Y', 'N', NULL, 'N', 'N', 'N');

-- agente1 starts and stops the recording of her calls with the record button.
UPDATE tovi_work_colaborador_conf SET gravador_voz_act = 'Y', gravador_voz_agente_auto_act = 'N' WHERE id = 2;

DELETE FROM tovi_pabx_serv_ramal_sip_conf WHERE id IN (1, 2, 3, 4);
INSERT INTO tovi_pabx_serv_ramal_sip_conf (id, tovi_work_colaborador_conf_id, port, transport, name, secret, allow, dtmfmode)
VALUES (1, 1, 5060, 'udp', '2000', 'Sip#2000-demo', 'alaw;ulaw;gsm', 'rfc2833'),
       (2, 2, 5060, 'udp', '2001', 'Sip#2001-demo', 'alaw;ulaw;gsm', 'rfc2833'),
       (3, 3, 5060, 'udp', '2002', 'Sip#2002-demo', 'alaw;ulaw;gsm', 'rfc2833'),
       (4, 4, 5060, 'udp', '2003', 'Sip#2003-demo', 'alaw;ulaw', 'rfc2833');

DELETE FROM tovi_dash_pabx_serv_fila_de_atendimento WHERE id IN (1, 2, 3, 4);
INSERT INTO tovi_dash_pabx_serv_fila_de_atendimento (id, tovi_work_colaborador_conf_id, pausa_restritiva, panic_button_act)
VALUES (1, 1, 'N', 'N'), (2, 2, 'N', 'N'), (3, 3, 'N', 'N'), (4, 4, 'N', 'N');

-- Queues, quick replies and the team's messaging account.
DELETE FROM tovi_pabx_serv_fila_universal_ctr WHERE id IN (1, 2);
INSERT INTO tovi_pabx_serv_fila_universal_ctr (id, active, descricao) VALUES (1, 'Y', 'Fila Vendas'), (2, 'Y', 'Fila Suporte');

DELETE FROM tovi_call_resposta_rapida_grupo_conf WHERE id = 1;
INSERT INTO tovi_call_resposta_rapida_grupo_conf (id, active, descricao) VALUES (1, 'Y', 'Saudações');
DELETE FROM tovi_call_resposta_rapida_msg_conf WHERE id IN (1, 2);
INSERT INTO tovi_call_resposta_rapida_msg_conf (id, active, descricao, mensagem)
VALUES (1, 'Y', 'Bom dia', 'Bom dia! Em que posso ajudar?'), (2, 'Y', 'Boa tarde', 'Boa tarde! Em que posso ajudar?');
DELETE FROM tovi_call_resposta_rapida_msg_has_grupo WHERE id IN (1, 2);
INSERT INTO tovi_call_resposta_rapida_msg_has_grupo (id, active, tovi_call_resposta_rapida_grupo_conf_id,
  tovi_call_resposta_rapida_msg_conf_id) VALUES (1, 'Y', 1, 1), (2, 'Y', 1, 2);
-- The greetings serve both queues' e-mail; the support queue's chat has none.
DELETE FROM tovi_pabx_serv_fila_universal_has_resposta WHERE id IN (1, 2);
INSERT INTO tovi_pabx_serv_fila_universal_has_resposta (id, active, tovi_call_resposta_rapida_grupo_conf_id,
  tovi_pabx_serv_fila_universal_ctr_id, mensageria, chat) VALUES (1, 'Y', 1, 1, 'Y', 'Y'), (2, 'Y', 1, 2, 'Y', 'N');

DELETE FROM tovi_atend_mensageria_conf WHERE id = 1;
INSERT INTO tovi_atend_mensageria_conf (id, active, descricao) VALUES (1, 'Y', 'Caixa SAC');
DELETE FROM tovi_ereader_mail_account_conf WHERE id = 1;
INSERT INTO tovi_ereader_mail_account_conf (id, active, descricao, username, tovi_atend_mensageria_conf_id)
VALUES (1, 'Y', 'Leitura SAC', 'sac@demo.quorvel.test', 1);
DELETE FROM tovi_esender_mail_account_conf WHERE id = 1;
INSERT INTO tovi_esender_mail_account_conf (id, active, descricao, `from`, tovi_atend_mensageria_conf_id)
VALUES (1, 'Y', 'Envio SAC', 'sac@demo.quorvel.test', 1);
DELETE FROM tovi_work_equipe_has_mensageria WHERE id = 1;
INSERT INTO tovi_work_equipe_has_mensageria (id, active, tovi_work_equipe_conf_id, tovi_atend_mensageria_conf_id)
VALUES (1, 'Y', 1, 1);

-- The published version is the build's own, so a demo login does not start an update.
DELETE FROM tovi_sist_software_versao_conf WHERE id = 1;
INSERT INTO tovi_sist_software_versao_conf (id, tipo, versao, acao, notificar_versao_act, update_act, update_host,
  update_file_prefix, update_file_suffix)
VALUES (1, 0, '1.0.0', 0, 'N', 'N', 'http://127.0.0.1:51380/setup/', 'Setup_QuorvelKytAgent-', '.exe');

-- Outgoing routes: two of the team's routes have active trunks; the third has only an inactive one.
DELETE FROM tovi_pabx_rota_tronco_voz_conf WHERE id IN (1, 2, 3);
INSERT INTO tovi_pabx_rota_tronco_voz_conf (id, active, descricao)
VALUES (1, 'Y', 'Tronco SIP A'), (2, 'Y', 'Tronco SIP B'), (3, 'N', 'Tronco Antigo');
DELETE FROM tovi_pabx_serv_rota_inteligente_conf WHERE id IN (1, 2, 3);
INSERT INTO tovi_pabx_serv_rota_inteligente_conf (id, active, descricao)
VALUES (1, 'Y', 'Rota Local'), (2, 'Y', 'Rota Celular'), (3, 'Y', 'Rota Antiga');
DELETE FROM tovi_pabx_serv_rota_inteligente_has_tronco WHERE id IN (1, 2, 3, 4);
INSERT INTO tovi_pabx_serv_rota_inteligente_has_tronco (id, active, tovi_pabx_serv_rota_inteligente_conf_id,
  tovi_pabx_rota_tronco_voz_conf_id) VALUES (1, 'Y', 1, 1), (2, 'Y', 2, 1), (3, 'Y', 2, 2), (4, 'Y', 3, 3);
DELETE FROM tovi_work_equipe_has_rotas WHERE id IN (1, 2, 3);
INSERT INTO tovi_work_equipe_has_rotas (id, active, tovi_work_equipe_conf_id, tovi_pabx_serv_rota_inteligente_conf_id,
  is_default) VALUES (1, 'Y', 1, 1, 'Y'), (2, 'Y', 1, 2, 'N'), (3, 'Y', 1, 3, 'N');

-- Pauses: the two system pauses, two manual ones (Café of at most 15 minutes,
-- three a day; Banheiro, which locks the window), one that is only scheduled,
-- and the operation pause that allows calls out. The login pause lasts a
-- minute: 50 seconds, then its notice's 10.
DELETE FROM tovi_call_operacao_pausa_conf WHERE id IN (10001, 10002, 1, 2, 3, 4);
INSERT INTO tovi_call_operacao_pausa_conf (id, active, descricao, tipo, acao, permite_chamada_ativa_act, bloqueio_act,
  permite_receber_transferencia_act)
VALUES (10001, 'Y', 'Login', 'S', 'M', 'N', 'N', 'N'),
       (10002, 'Y', 'Pós-atendimento', 'S', 'M', 'N', 'N', 'N'),
       (1, 'Y', 'Café', 'M', 'M', 'N', 'N', 'Y'),
       (2, 'Y', 'Banheiro', 'M', 'M', 'N', 'Y', 'N'),
       (3, 'Y', 'Treinamento', 'M', 'A', 'N', 'N', 'N'),
       (4, 'Y', 'Discagem', 'M', 'M', 'Y', 'N', 'N');
DELETE FROM tovi_work_equipe_has_pausa WHERE id IN (1, 2, 3, 4, 5, 6);
INSERT INTO tovi_work_equipe_has_pausa (id, active, tovi_work_equipe_conf_id, tovi_call_operacao_pausa_conf_id,
  duracao_min_act, duracao_min_valor, restritiva_dur_act, restritiva_dur_valor, restritiva_qde_act, restritiva_qde_valor,
  duracao_padrao_valor)
VALUES (1, 'Y', 1, 10001, 'N', NULL, 'N', NULL, 'N', NULL, '00:05:00'),
       (2, 'Y', 1, 10002, 'N', NULL, 'N', NULL, 'N', NULL, '00:01:00'),
       (3, 'Y', 1, 1, 'N', NULL, 'Y', '00:15:00', 'Y', 3, '00:15:00'),
       (4, 'Y', 1, 2, 'Y', '00:01:00', 'Y', '00:10:00', 'Y', 4, '00:10:00'),
       (5, 'Y', 1, 3, 'N', NULL, 'N', NULL, 'N', NULL, '01:00:00'),
       (6, 'Y', 1, 4, 'N', NULL, 'N', NULL, 'N', NULL, '00:10:00');

DELETE FROM tovi_rept_work_colaborador_pausa_consolidado_hist WHERE id IN (1, 2);
INSERT INTO tovi_rept_work_colaborador_pausa_consolidado_hist (id, tovi_work_colaborador_conf_id,
  tovi_call_operacao_pausa_conf_id, pause, unpause, duracao)
VALUES (1, 2, 1, CONCAT(CURDATE(), ' 08:30:00'), CONCAT(CURDATE(), ' 08:35:30'), '00:05:30'),
       (2, 2, 1, CONCAT(CURDATE(), ' 10:00:00'), CONCAT(CURDATE(), ' 10:04:00'), '00:04:00');

-- No pause is scheduled for the demo agents: a demo run is not paused at a set hour.
DELETE FROM tovi_work_colaborador_schedule_pausa_hist WHERE id = 1;

-- The chat agent of the end-to-end chat test: an agent of the demo team with
-- three chat rooms, a calendar open all day, its own extension and dashboard
-- row, so its recorded calls are told apart from those of the other tests.
-- The demo team's chat queue greets the customer and holds quick replies.
--   conversa / Agente1#2026

DELETE FROM tovi_work_colaborador_conf WHERE id = 4974;
INSERT INTO tovi_work_colaborador_conf (id, active, tovi_sist_usuario_perfil_conf_id, login, senha, pass_change_act,
  is_last_change, descricao, tovi_call_empresa_calendario_conf_id, agente_idioma, app_log_general_act,
  app_log_general_lvl, tovi_work_equipe_conf_id, tovi_sist_servidor_sip_conf_id, app_sip_keepalive_tmp, chat_act,
  chat_nsalas_act, chat_nsalas_qde)
VALUES (4974, 'Y', 2, 'conversa', 'ee97241748db6945fa4eb144b46b5e8045f5312225293b', 'N', '2026-11-02 09:00:00',
  'Carla Conversa', 901, 1, 'Y', 3, 1, 1, 30, 'Y', 'Y', 3);

DELETE FROM tovi_pabx_serv_ramal_sip_conf WHERE id = 4974 OR tovi_work_colaborador_conf_id = 4974;
INSERT INTO tovi_pabx_serv_ramal_sip_conf (id, tovi_work_colaborador_conf_id, port, transport, name, secret, allow, dtmfmode)
VALUES (4974, 4974, 5060, 'udp', '2474', 'Sip#2474-chat', 'alaw;ulaw', 'rfc2833');

DELETE FROM tovi_dash_pabx_serv_fila_de_atendimento WHERE id = 4974;
INSERT INTO tovi_dash_pabx_serv_fila_de_atendimento (id, tovi_work_colaborador_conf_id, pausa_restritiva, panic_button_act)
VALUES (4974, 4974, 'N', 'N');

-- The demo team offers the chat's manual do-not-disturb button.
UPDATE tovi_work_equipe_parametros_conf SET chat_agente_exibir_dnd_act = 'Y' WHERE tovi_work_equipe_conf_id = 1;

UPDATE tovi_pabx_serv_fila_universal_ctr SET chat_mensagem_saudacao_act = 'Y',
  chat_mensagem_saudacao_msg = 'Olá! Uma agente já vai atender você.',
  chat_mensagem_desconexao_msg = 'Obrigado pelo contato!'
WHERE id = 310;

DELETE FROM tovi_pabx_serv_fila_universal_has_resposta WHERE id = 74;
INSERT INTO tovi_pabx_serv_fila_universal_has_resposta (id, active, tovi_call_resposta_rapida_grupo_conf_id,
  tovi_pabx_serv_fila_universal_ctr_id, mensageria, chat) VALUES (74, 'Y', 1, 310, 'N', 'Y');

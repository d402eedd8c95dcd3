-- The agent of the working-day test that drives the whole program: an
-- ordinary agent of the demo team with a calendar open all day, its own
-- extension and its own dashboard row, so its recorded calls are told apart
-- from those of the other tests.
--   diario / Agente1#2026

DELETE FROM tovi_work_colaborador_conf WHERE id = 4901;
INSERT INTO tovi_work_colaborador_conf (id, active, tovi_sist_usuario_perfil_conf_id, login, senha, pass_change_act,
  is_last_change, descricao, tovi_call_empresa_calendario_conf_id, agente_idioma, app_log_general_act,
  app_log_general_lvl, tovi_work_equipe_conf_id, tovi_sist_servidor_sip_conf_id, app_sip_keepalive_tmp)
VALUES (4901, 'Y', 2, 'diario', 'ee97241748db6945fa4eb144b46b5e8045f5312225293b', 'N', '2026-11-02 09:00:00',
  'Davi Diário', 901, 1, 'Y', 3, 1, 1, 30);

DELETE FROM tovi_pabx_serv_ramal_sip_conf WHERE id = 4901 OR tovi_work_colaborador_conf_id = 4901;
INSERT INTO tovi_pabx_serv_ramal_sip_conf (id, tovi_work_colaborador_conf_id, port, transport, name, secret, allow, dtmfmode)
VALUES (4901, 4901, 5060, 'udp', '2491', 'Sip#2491-day', 'alaw;ulaw', 'rfc2833');

DELETE FROM tovi_dash_pabx_serv_fila_de_atendimento WHERE id = 4901;
INSERT INTO tovi_dash_pabx_serv_fila_de_atendimento (id, tovi_work_colaborador_conf_id, pausa_restritiva, panic_button_act)
VALUES (4901, 4901, 'N', 'N');

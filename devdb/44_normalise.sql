-- The login now checks the SIP account of every agent it lets in: the login
-- checks' agents (901 to 908) get their extensions here. Agent normaliza
-- (id 4401, password Agente1#2026) has a row the login must correct: a
-- remote SIP proxy, codecs with an unknown one, DTMF by SIP INFO, spy targets
-- with an unknown code, an impossible Redis port, eleven chat positions, the
-- FAQ and the tickets on.

DELETE FROM tovi_pabx_serv_ramal_sip_conf WHERE tovi_work_colaborador_conf_id BETWEEN 901 AND 908
  OR tovi_work_colaborador_conf_id = 4401;
INSERT INTO tovi_pabx_serv_ramal_sip_conf (id, tovi_work_colaborador_conf_id, port, transport, name, secret, allow, dtmfmode)
VALUES (44901, 901, 5060, 'udp', '2901', 'Sip#2901-check', 'alaw;ulaw', 'rfc2833'),
       (44902, 902, 5060, 'udp', '2902', 'Sip#2902-check', 'alaw;ulaw', 'rfc2833'),
       (44903, 903, 5060, 'udp', '2903', 'Sip#2903-check', 'alaw;ulaw', 'rfc2833'),
       (44904, 904, 5060, 'udp', '2904', 'Sip#2904-check', 'alaw;ulaw', 'rfc2833'),
       (44905, 905, 5060, 'udp', '2905', 'Sip#2905-check', 'alaw;ulaw', 'rfc2833'),
       (44906, 906, 5060, 'udp', '2906', 'Sip#2906-check', 'alaw;ulaw', 'rfc2833'),
       (44907, 907, 5060, 'udp', '2907', 'Sip#2907-check', 'alaw;ulaw', 'rfc2833'),
       (44908, 908, 5060, 'udp', '2908', 'Sip#2908-check', 'alaw;ulaw', 'rfc2833'),
       (44401, 4401, 0, 'udp', '4401', 'Sip#4401-norm', 'ulaw;opus;alaw', 'info');

DELETE FROM tovi_sist_servidor_sip_conf WHERE id = 4401;
INSERT INTO tovi_sist_servidor_sip_conf (id, redis_act, redis_addr, redis_port, redis_get_interval, master_web_addr,
  master_web_port, master_web_protocol, slave_web_act, auth_method, ipaddress, remoteaddress)
VALUES (4401, 'Y', '127.0.0.1', 70000, 2000, '127.0.0.1', 51380, 'HTTP', 'N', '', '127.0.0.1', '10.9.8.7');

DELETE FROM tovi_work_equipe_conf WHERE id = 4401;
INSERT INTO tovi_work_equipe_conf (id, active, descricao, tovi_work_colaborador_conf_id, tovi_call_operacao_conf_id,
  fone_act, fone_classificacao_entrada_act, chat_act, chat_nsalas_qde, wfaq_act, tovi_wfaq_conf_id,
  tovi_vcrm_ticket_act, tovi_vcrm_ticket_conf_id)
VALUES (4401, 'Y', 'Equipe Normaliza', 1, 1, 'Y', 'Y', 'Y', 11, 'Y', 7, 'Y', 12);
DELETE FROM tovi_work_equipe_parametros_conf WHERE id = 4401;
INSERT INTO tovi_work_equipe_parametros_conf (id, tovi_work_equipe_conf_id, painel_agente_spy)
VALUES (4401, 4401, 'Y');

DELETE FROM tovi_work_colaborador_conf WHERE id = 4401;
INSERT INTO tovi_work_colaborador_conf (id, active, tovi_sist_usuario_perfil_conf_id, login, senha, pass_change_act,
  is_last_change, descricao, tovi_call_empresa_calendario_conf_id, agente_idioma, app_log_general_act,
  app_log_general_lvl, tovi_work_equipe_conf_id, tovi_sist_servidor_sip_conf_id, monitorar, chat_act)
VALUES (4401, 'Y', 2, 'normaliza', 'ee97241748db6945fa4eb144b46b5e8045f5312225293b', 'N', '2026-11-02 09:00:00',
  'Nora Normaliza', 901, 1, 'Y', 99, 4401, 4401, '3, 999,2', 'Y');

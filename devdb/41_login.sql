-- Agents for the login checks, beside the demo company. Every one of them
-- has the password Agente1#2026 (the demo's hash) and logs at level 99, so
-- that tests can look for secrets in every line.
--   inativo        account switched off
--   foradehora     team whose work-time window is enforced, calendar of one second a day
--   tokenv2        the platform's V2 token login (server row 900; tests set its address)
--   tokenbrivald   the customer firm's token login (server row 901; tests set its addresses)
--   tokeninativo   V2 token login on an account switched off
--   trocasenha     a supervisor asked for a new password at this login
--   expirada       password changed long ago under a company limit of 30 days
--   checagem       an ordinary agent the tests may log in, refuse and change freely

DELETE FROM tovi_call_empresa_calendario_conf WHERE id IN (900, 901);
INSERT INTO tovi_call_empresa_calendario_conf (id, descricao, dom, seg, ter, qua, qui, sex, sab)
VALUES (900, 'Um segundo', '00:00:00&#45;00:00:01', '00:00:00&#45;00:00:01', '00:00:00&#45;00:00:01',
  '00:00:00&#45;00:00:01', '00:00:00&#45;00:00:01', '00:00:00&#45;00:00:01', '00:00:00&#45;00:00:01'),
  (901, 'Dia inteiro', '00:00:00&#45;23:59:59', '00:00:00&#45;23:59:59', '00:00:00&#45;23:59:59',
  '00:00:00&#45;23:59:59', '00:00:00&#45;23:59:59', '00:00:00&#45;23:59:59', '00:00:00&#45;23:59:59');

DELETE FROM tovi_call_empresa_conf WHERE id = 900;
INSERT INTO tovi_call_empresa_conf (id, active, descricao, cnpj, tovi_work_colaborador_conf_id, user_pass_max_expire,
  tovi_vcrm_cliente_indexar)
VALUES (900, 'Y', 'Quorvel Expira', '12.345.678/0002-76', 1, 30, 'CPF');
DELETE FROM tovi_call_departamento_conf WHERE id = 900;
INSERT INTO tovi_call_departamento_conf (id, active, descricao, tovi_work_colaborador_conf_id, tovi_call_empresa_conf_id)
VALUES (900, 'Y', 'Atendimento Expira', 1, 900);
DELETE FROM tovi_call_operacao_conf WHERE id = 900;
INSERT INTO tovi_call_operacao_conf (id, active, descricao, tovi_work_colaborador_conf_id, tovi_call_departamento_conf_id)
VALUES (900, 'Y', 'SAC Expira', 1, 900);

DELETE FROM tovi_work_equipe_conf WHERE id IN (900, 901);
INSERT INTO tovi_work_equipe_conf (id, active, descricao, tovi_work_colaborador_conf_id, tovi_call_operacao_conf_id)
VALUES (900, 'Y', 'Equipe Horário', 1, 1), (901, 'Y', 'Equipe Expira', 1, 900);
DELETE FROM tovi_work_equipe_parametros_conf WHERE id IN (900, 901);
INSERT INTO tovi_work_equipe_parametros_conf (id, tovi_work_equipe_conf_id, painel_agente_schedule_worktime_act,
  painel_agente_schedule_worktime_msg)
VALUES (900, 900, 'Y', 'Seu horário termina em um minuto.'), (901, 901, 'N', NULL);

DELETE FROM tovi_sist_servidor_sip_conf WHERE id IN (900, 901);
INSERT INTO tovi_sist_servidor_sip_conf (id, auth_method, auth_custom_url_01, auth_custom_step01_p01,
  auth_custom_step01_p02, auth_custom_url_02, auth_custom_url_03, ipaddress, remoteaddress)
VALUES (900, 'KytCoreV2', 'http://127.0.0.1:9/v2/token', NULL, NULL, NULL, NULL, '127.0.0.1', '127.0.0.1'),
  (901, 'brivaldvd', 'http://127.0.0.1:9/step1', 'login-client', 'login-client-secret', 'http://127.0.0.1:9/step2',
   'http://127.0.0.1:9/step3', '127.0.0.1', '127.0.0.1');

DELETE FROM tovi_work_colaborador_conf WHERE id BETWEEN 901 AND 908;
INSERT INTO tovi_work_colaborador_conf (id, active, tovi_sist_usuario_perfil_conf_id, login, senha, pass_change_act,
  is_last_change, descricao, tovi_call_empresa_calendario_conf_id, agente_idioma, app_log_general_act,
  app_log_general_lvl, tovi_work_equipe_conf_id, tovi_sist_servidor_sip_conf_id)
VALUES
  (901, 'N', 2, 'inativo', 'ee97241748db6945fa4eb144b46b5e8045f5312225293b', 'N', '2026-11-02 09:00:00',
   'Inês Inativa', 901, 1, 'Y', 99, 1, 1),
  (902, 'Y', 2, 'foradehora', 'ee97241748db6945fa4eb144b46b5e8045f5312225293b', 'N', '2026-11-02 09:00:00',
   'Fábio Fora', 900, 1, 'Y', 99, 900, 1),
  (903, 'Y', 2, 'tokenv2', 'ee97241748db6945fa4eb144b46b5e8045f5312225293b', 'N', '2026-11-02 09:00:00',
   'Tânia Token', 901, 2, 'Y', 99, 1, 900),
  (904, 'Y', 2, 'tokenbrivald', 'ee97241748db6945fa4eb144b46b5e8045f5312225293b', 'N', '2026-11-02 09:00:00',
   'Bruna Brivald', 901, 3, 'Y', 99, 1, 901),
  (905, 'N', 2, 'tokeninativo', 'ee97241748db6945fa4eb144b46b5e8045f5312225293b', 'N', '2026-11-02 09:00:00',
   'Tiago Inativo', 901, 1, 'Y', 99, 1, 900),
  (906, 'Y', 2, 'trocasenha', 'ee97241748db6945fa4eb144b46b5e8045f5312225293b', 'Y', '2026-11-02 09:00:00',
   'Tereza Troca', 901, 1, 'Y', 99, 1, 1),
  (907, 'Y', 2, 'expirada', 'ee97241748db6945fa4eb144b46b5e8045f5312225293b', 'N', '2020-01-02 09:00:00',
   'Elis Expirada', 901, 1, 'Y', 99, 901, 1),
  (908, 'Y', 2, 'checagem', 'ee97241748db6945fa4eb144b46b5e8045f5312225293b', 'N', '2026-11-02 09:00:00',
   'Caio Checagem', 901, 1, 'Y', 99, 1, 1);

-- Agents for the password change and recovery, beside the demo company. Each
-- starts with the password Agente1#2026 (the demo's hash) and logs at level
-- 99, so that tests can look for secrets in every line. The tests put back
-- what they change.
--   senhatroca      changes the password and logs in with the new one
--   senharecupera   security question with an accented answer
--   senhasemresp    a question but no answer: nothing may recover it
--   senhasempergun  no question at all
--   senhatoken      the platform's V2 token login: neither change nor recovery
--   senhafalha      an agent whose password store the tests make fail

DELETE FROM tovi_work_colaborador_conf WHERE id BETWEEN 940 AND 949;
INSERT INTO tovi_work_colaborador_conf (id, active, tovi_sist_usuario_perfil_conf_id, login, senha, pass_change_act,
  is_last_change, descricao, tovi_call_empresa_calendario_conf_id, agente_idioma, app_log_general_act,
  app_log_general_lvl, tovi_work_equipe_conf_id, tovi_sist_servidor_sip_conf_id, recuperar_senha_pergunta,
  recuperar_senha_resposta)
VALUES
  (940, 'Y', 2, 'senhatroca', 'ee97241748db6945fa4eb144b46b5e8045f5312225293b', 'N', '2026-11-02 09:00:00',
   'Sérgio Troca', 901, 1, 'Y', 99, 1, 1, 'Qual a sua comida favorita?', 'Feijoada'),
  (941, 'Y', 2, 'senharecupera', 'ee97241748db6945fa4eb144b46b5e8045f5312225293b', 'N', '2026-11-02 09:00:00',
   'Rita Recupera', 901, 1, 'Y', 99, 1, 1, 'Qual a sua cor favorita?', 'Verde Água'),
  (942, 'Y', 2, 'senhasemresp', 'ee97241748db6945fa4eb144b46b5e8045f5312225293b', 'N', '2026-11-02 09:00:00',
   'Sara Sem Resposta', 901, 1, 'Y', 99, 1, 1, 'Qual a sua cor favorita?', '  '),
  (943, 'Y', 2, 'senhasempergun', 'ee97241748db6945fa4eb144b46b5e8045f5312225293b', 'N', '2026-11-02 09:00:00',
   'Saulo Sem Pergunta', 901, 1, 'Y', 99, 1, 1, NULL, NULL),
  (944, 'Y', 2, 'senhatoken', 'ee97241748db6945fa4eb144b46b5e8045f5312225293b', 'N', '2026-11-02 09:00:00',
   'Tito Token', 901, 1, 'Y', 99, 1, 900, 'Qual a sua cor favorita?', 'Azul'),
  (945, 'Y', 2, 'senhafalha', 'ee97241748db6945fa4eb144b46b5e8045f5312225293b', 'N', '2026-11-02 09:00:00',
   'Fábio Falha', 901, 1, 'Y', 99, 1, 1, 'Qual a sua cor favorita?', 'Roxo');

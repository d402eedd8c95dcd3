-- The demo integrations as the runner reads them: kinds stored one above the
-- runner's (1 file .. 8 replacement into the embedded browser), "U" (user and
-- password) or "T" (token) as authentication, the runner's variable names, and
-- Linux paths. The file goes to a scratch folder and the program does nothing;
-- the addresses are the local test server's.
UPDATE tovi_kytagent_integrador_conf SET integrador_dest = '/tmp/kytagent-demo/integracao', integrador_autenticacao_tipo = '',
  param0_val = 'CALL_TELEFONE', param1_val = 'CALL_PROTOCOLO' WHERE id = 1;
UPDATE tovi_kytagent_integrador_conf SET integrador_autenticacao_tipo = 'U',
  param0_val = 'CALL_TELEFONE', param1_val = 'AGE_LOGIN', param9_val = 'CALL_FILA_CODIGO' WHERE id = 2;
UPDATE tovi_kytagent_integrador_conf SET integrador_autenticacao_tipo = 'T', param0_val = 'CALL_PROTOCOLO' WHERE id = 3;
UPDATE tovi_kytagent_integrador_conf SET integrador_autenticacao_tipo = '', param0_val = 'CALL_TELEFONE' WHERE id = 4;
UPDATE tovi_kytagent_integrador_conf SET integrador_dest = '/bin/true', integrador_autenticacao_tipo = '',
  param0_val = 'CALL_HIST_ID' WHERE id = 5;
UPDATE tovi_kytagent_integrador_conf SET integrador_autenticacao_tipo = 'U', param0_val = 'CALL_HIST_ID' WHERE id = 6;
UPDATE tovi_kytagent_integrador_conf SET integrador_tipo = '7', integrador_autenticacao_tipo = '',
  param0_val = 'AGE_LOGIN' WHERE id = 7;
UPDATE tovi_kytagent_integrador_conf SET integrador_tipo = '6', integrador_autenticacao_tipo = 'T',
  integrador_assunto = 'Mensagem', integrador_body = 'Mensagem recebida', integrador_sepa = '&',
  param0_val = 'CLIENTE_EMAIL', param0_nome_txt = 'requester' WHERE id = 8;
UPDATE tovi_kytagent_integrador_conf SET integrador_autenticacao_tipo = '', param0_val = 'CALL_CLASSIFICACAO' WHERE id = 9;
UPDATE tovi_kytagent_integrador_conf SET integrador_autenticacao_tipo = '' WHERE id = 10;

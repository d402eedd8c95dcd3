-- The chat agent's outgoing chats and a chat queue that ends silent chats.
-- Engine 59 starts outgoing chats (type 3) in the demo team's chat queue 310;
-- queue 5902, the chat agent's own, warns a customer who stops answering the
-- agent twice and ends the chat after twenty seconds of silence.

DELETE FROM tovi_chat_motor_conf WHERE id = 59;
INSERT INTO tovi_chat_motor_conf (id, active, descricao, tipo, nsalas, wrapuptime, desconexao_auto_act,
  desconexao_normal_act, desconexao_normal_msg, tovi_call_empresa_conf_id, tovi_call_empresa_calendario_conf_id,
  attach_size_webchat, attach_size_facebook, attach_size_telegram, attach_size_whatsapp, attach_exts)
VALUES (59, 'Y', 'WhatsApp Ativo Demo', '3', 3, 30, 'N', 'Y', 'Obrigado pelo retorno!', 1, 1, 5, 10, 20, 16, 'pdf');
DELETE FROM tovi_chat_motor_has_fila_universal WHERE id = 59;
INSERT INTO tovi_chat_motor_has_fila_universal (id, active, tovi_chat_motor_conf_id, tovi_pabx_serv_fila_universal_ctr_id)
VALUES (59, 'Y', 59, 310);

DELETE FROM tovi_pabx_serv_fila_universal_ctr WHERE id = 5902;
INSERT INTO tovi_pabx_serv_fila_universal_ctr (id, active, descricao, tovi_call_empresa_conf_id, call_active,
  chat_active, mail_active, chat_desconexao_automatica_act, chat_desconexao_automatica_tmp,
  chat_desconexao_automatica_msg, chat_desconexao_automatica_pri_msg, chat_desconexao_automatica_seg_msg,
  chat_mensagem_saudacao_act, chat_mensagem_desconexao_msg)
VALUES (5902, 'Y', 'Fila Chat Inatividade', 1, 'N', 'Y', 'N', 'Y', 20,
  'Chat encerrado: o cliente não respondeu.', 'Você ainda está aí?', 'O chat será encerrado em instantes.', 'N',
  'Obrigado pelo contato!');
DELETE FROM tovi_work_colaborador_has_fila WHERE id = 5902;
INSERT INTO tovi_work_colaborador_has_fila (id, active, tovi_work_colaborador_conf_id, tovi_pabx_serv_fila_universal_ctr_id,
  fone_atendimento_act, fone_transferencia_act, chat_atendimento_act, chat_transferencia_act, mail_atendimento_act,
  mail_transferencia_act, penalty, is_default)
VALUES (5902, 'Y', 4974, 5902, 'N', 'N', 'Y', 'N', 'N', 'N', 1, 'N');

-- Demo: after a lead's call the agent of the sales queue can hand the lead to
-- the team for a call-back on another of its phones: the classification panel
-- lets the agent change the lead's phones and choose the next one dialled.

DELETE FROM tovi_pabx_serv_fila_universal_classificacao_sub_conf WHERE id = 98;
INSERT INTO tovi_pabx_serv_fila_universal_classificacao_sub_conf (id, active, descricao, hint_act, hint_msg)
VALUES (98, 'Y', 'Retornar em outro telefone', 'Y', 'Marque o próximo telefone do lead.');

DELETE FROM tovi_pabx_serv_fila_universal_classificacao_has_sub WHERE id = 98;
INSERT INTO tovi_pabx_serv_fila_universal_classificacao_has_sub (id, active,
  tovi_pabx_serv_fila_universal_classificacao_conf_id, tovi_pabx_serv_fila_universal_classificacao_sub_conf_id,
  finalizadora, intervalo, tipo_intervalo, redial, finalizadora_fone, agendar, tovi_disc_mailing_conf_id,
  compromisso_auto_exec, form_externo, sucesso, abordado, contatado, mailing_add_fone_act, mailing_change_fone_act,
  mailing_setnext_fone_act, compromisso_data_criacao_max_act, compromisso_data_criacao_max_qtd,
  compromisso_data_compromisso_max_act, compromisso_data_compromisso_max_qtd, calendario_horario_dom,
  calendario_horario_seg, calendario_horario_ter, calendario_horario_qua, calendario_horario_qui,
  calendario_horario_sex, calendario_horario_sab)
VALUES (98, 'Y', 51, 98, 'N', 3, 'D', 'N', 'N', 'G', NULL, 'N', 'N', 'N', 'Y', 'Y', 'Y', 'Y', 'Y', 'N', NULL, 'N',
        NULL, 'S|00:00:00|23:59:00', 'S|00:00:00|23:59:00', 'S|00:00:00|23:59:00', 'S|00:00:00|23:59:00',
        'S|00:00:00|23:59:00', 'S|00:00:00|23:59:00', 'S|00:00:00|23:59:00');

-- The classification of chats: the procedure that records it on the chat's
-- service row, and the classifications of the demo chat queue 310: a finished
-- service, a call-back for the agent (within five days at most, two a day), a
-- call-back for the queue, and a review of the lead's phones that lets the
-- agent add, change, remove and choose them.
DROP PROCEDURE IF EXISTS spChatClassification_v4;
DELIMITER //
CREATE PROCEDURE spChatClassification_v4(IN p_agente TEXT, IN p_sup INT, IN p_equipe INT, IN p_operacao INT,
  IN p_departamento INT, IN p_empresa INT, IN p_fila INT, IN p_ctrl BIGINT, IN p_hist BIGINT, IN p_sala INT,
  IN p_classif INT, IN p_subclassif INT, IN p_obs MEDIUMTEXT, IN p_agenda_tipo TEXT, IN p_agenda_data TEXT,
  IN p_agenda_hora TEXT, IN p_agenda_lead TEXT, IN p_agenda_lead_fone TEXT, IN p_tmp_pos TEXT, IN p_tmp_hold TEXT)
BEGIN
  CALL spDevRecordCall('spChatClassification_v4', CONCAT_WS('|', COALESCE(p_agente, 'NULL'), COALESCE(p_sup, 'NULL'),
    COALESCE(p_equipe, 'NULL'), COALESCE(p_operacao, 'NULL'), COALESCE(p_departamento, 'NULL'),
    COALESCE(p_empresa, 'NULL'), COALESCE(p_fila, 'NULL'), COALESCE(p_ctrl, 'NULL'), COALESCE(p_hist, 'NULL'),
    COALESCE(p_sala, 'NULL'), COALESCE(p_classif, 'NULL'), COALESCE(p_subclassif, 'NULL'), COALESCE(p_obs, 'NULL'),
    COALESCE(p_agenda_tipo, 'NULL'), COALESCE(p_agenda_data, 'NULL'), COALESCE(p_agenda_hora, 'NULL'),
    COALESCE(p_agenda_lead, 'NULL'), COALESCE(p_agenda_lead_fone, 'NULL'), COALESCE(p_tmp_pos, 'NULL'),
    COALESCE(p_tmp_hold, 'NULL')));
  -- The chat's service row keeps its classification and the agent's note, which its history shows.
  UPDATE tovi_core_contatos_chat_hist SET tovi_pabx_serv_fila_universal_classificacao_conf_id = p_classif,
    tovi_pabx_serv_fila_universal_classificacao_sub_conf_id = p_subclassif, observacao = p_obs
    WHERE id = p_hist;
END //
DELIMITER ;

DELETE FROM tovi_pabx_serv_fila_universal_classificacao_conf WHERE id BETWEEN 761 AND 762;
INSERT INTO tovi_pabx_serv_fila_universal_classificacao_conf (id, active, descricao, tovi_call_empresa_conf_id, hint_act,
  hint_msg)
VALUES (761, 'Y', 'Atendimento Chat', 1, 'Y', 'Confirme o pedido com o cliente.'), (762, 'Y', 'Telefones do Lead', 1, 'N', NULL);

DELETE FROM tovi_pabx_serv_fila_universal_classificacao_sub_conf WHERE id BETWEEN 761 AND 764;
INSERT INTO tovi_pabx_serv_fila_universal_classificacao_sub_conf (id, active, descricao, hint_act, hint_msg)
VALUES (761, 'Y', 'Resolvido no chat', 'N', NULL), (762, 'Y', 'Retornar para mim', 'Y', 'Escolha o dia com o cliente.'),
       (763, 'Y', 'Retornar pela fila', 'N', NULL), (764, 'Y', 'Revisar telefones', 'N', NULL);

DELETE FROM tovi_pabx_serv_fila_universal_classificacao_has_sub WHERE id BETWEEN 761 AND 764;
INSERT INTO tovi_pabx_serv_fila_universal_classificacao_has_sub (id, active,
  tovi_pabx_serv_fila_universal_classificacao_conf_id, tovi_pabx_serv_fila_universal_classificacao_sub_conf_id,
  finalizadora, intervalo, tipo_intervalo, redial, finalizadora_fone, agendar, tovi_disc_mailing_conf_id,
  compromisso_auto_exec, form_externo, sucesso, abordado, contatado, mailing_add_fone_act, mailing_change_fone_act,
  mailing_del_fone_act, mailing_setnext_fone_act, compromisso_data_criacao_max_act, compromisso_data_criacao_max_qtd,
  compromisso_data_compromisso_max_act, compromisso_data_compromisso_max_qtd)
VALUES (761, 'Y', 761, 761, 'Y', NULL, NULL, 'N', 'N', 'N', NULL, 'N', 'N', 'Y', 'Y', 'Y', 'N', 'N', 'N', 'N', 'N', NULL,
        'N', NULL),
       (762, 'Y', 761, 762, 'N', 5, 'MAXIMO', 'N', 'N', 'E', NULL, 'N', 'N', 'N', 'Y', 'Y', 'N', 'N', 'N', 'N', 'Y', 10,
        'Y', 2),
       (763, 'Y', 761, 763, 'N', 3, 'D', 'N', 'N', 'G', NULL, 'N', 'N', 'N', 'Y', 'Y', 'N', 'N', 'N', 'Y', 'N', NULL, 'N',
        NULL),
       (764, 'Y', 762, 764, 'N', 2, 'D', 'N', 'N', 'Y', NULL, 'N', 'N', 'N', 'Y', 'Y', 'Y', 'Y', 'Y', 'Y', 'N', NULL, 'N',
        NULL);

DELETE FROM tovi_pabx_serv_fila_universal_has_classificacao WHERE id BETWEEN 761 AND 762;
INSERT INTO tovi_pabx_serv_fila_universal_has_classificacao (id, active, tovi_pabx_serv_fila_universal_ctr_id,
  tovi_pabx_serv_fila_universal_classificacao_conf_id, disp_telefone, disp_chat, disp_email)
VALUES (761, 'Y', 310, 761, 'Y', 'Y', 'N'), (762, 'Y', 310, 762, 'Y', 'Y', 'N');

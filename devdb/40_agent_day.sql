-- The statements of the agent's working day: the tables they write and read,
-- and development versions of the platform's procedures, which only record
-- each call (arguments joined by "|") in the call log.

CREATE TABLE IF NOT EXISTS tovi_rept_call_agente_unlock_hist (
  id BIGINT AUTO_INCREMENT PRIMARY KEY,
  data DATE NULL,
  hora TIME NULL,
  tovi_call_operacao_pausa_conf_id INT NULL,
  tovi_work_colaborador_conf_id INT NULL,
  sup_tovi_work_colaborador_conf_id INT NULL,
  tovi_work_equipe_conf_id INT NULL,
  tovi_call_operacao_conf_id INT NULL,
  tovi_call_departamento_conf_id INT NULL,
  tovi_call_empresa_conf_id INT NULL,
  KEY ix_agent (tovi_work_colaborador_conf_id)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE IF NOT EXISTS tovi_core_contatos_hist (
  id BIGINT AUTO_INCREMENT PRIMARY KEY,
  active CHAR(1) NOT NULL DEFAULT 'Y',
  datahora DATETIME NULL,
  data DATE NULL,
  hora TIME NULL,
  ddr VARCHAR(255) NULL,
  tovi_work_colaborador_conf_id INT NULL,
  sup_tovi_work_colaborador_conf_id INT NULL,
  tovi_work_equipe_conf_id INT NULL,
  tovi_call_operacao_conf_id INT NULL,
  tovi_call_departamento_conf_id INT NULL,
  tovi_call_empresa_conf_id INT NULL,
  telefone TEXT NULL,
  is_transferred CHAR(1) NOT NULL DEFAULT 'N',
  is_dial_exten VARCHAR(255) NULL,
  tovi_core_contatos_ctrl_id TEXT NULL,
  tovi_core_contatos_hist_id TEXT NULL,
  KEY ix_agent_dial (tovi_work_colaborador_conf_id, is_dial_exten)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE IF NOT EXISTS tovi_work_colaborador_idle_hist (
  id BIGINT AUTO_INCREMENT PRIMARY KEY,
  active CHAR(1) NOT NULL DEFAULT 'Y',
  datahora DATETIME NULL,
  data DATE NULL,
  hora TIME NULL,
  idle INT NULL,
  tipo TEXT NULL,
  tovi_work_colaborador_conf_id INT NULL,
  KEY ix_agent (tovi_work_colaborador_conf_id)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE IF NOT EXISTS kytcore_log_dnd_hist (
  id BIGINT AUTO_INCREMENT PRIMARY KEY,
  active CHAR(1) NOT NULL DEFAULT 'Y',
  datahora TEXT NULL,
  data TEXT NULL,
  hora TEXT NULL,
  agent INT NULL,
  event VARCHAR(16) NULL,
  data1 TEXT NULL,
  KEY ix_agent (agent)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- The day of each consolidated pause, which the pause count of the day reads.
ALTER TABLE tovi_rept_work_colaborador_pausa_consolidado_hist ADD COLUMN IF NOT EXISTS data DATE NULL;
UPDATE tovi_rept_work_colaborador_pausa_consolidado_hist SET data = DATE(pause) WHERE data IS NULL;

-- A scheduled pause taken keeps when it ran and how far from its schedule.
ALTER TABLE tovi_work_colaborador_schedule_pausa_hist
  MODIFY COLUMN executada VARCHAR(19) NOT NULL DEFAULT 'N',
  MODIFY COLUMN desvio TIME NULL;

-- The calls the development platform carries for each agent while they last:
-- the history row each one writes when it is answered and when it ends.
CREATE TABLE IF NOT EXISTS tovi_kytagent_dev_open_call (
  tovi_work_colaborador_conf_id INT NOT NULL,
  tovi_core_contatos_hist_id BIGINT NOT NULL,
  PRIMARY KEY (tovi_work_colaborador_conf_id, tovi_core_contatos_hist_id)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- Besides recording each state, the SIP state machine keeps the history of the
-- calls the platform carries, as the History's summary and call pages read it:
-- a call out gets its control and history rows as it is dialled (a call in
-- brings its own, made by tools/dev-platform call), the agent's answer marks it
-- answered from that moment (action 10 out, 1 in), and the line's return to
-- available or to the wrap-up ends it with its talk time. It keeps the
-- wrap-up, from its start to its end, as a system pause of the pause history.
DROP PROCEDURE IF EXISTS spSipStateMachine_v3;
DELIMITER //
CREATE PROCEDURE spSipStateMachine_v3(
  IN p_agente TEXT,
  IN p_supervisor INT,
  IN p_equipe INT,
  IN p_operacao INT,
  IN p_departamento INT,
  IN p_empresa INT,
  IN p_acao INT,
  IN p_param1 TEXT,
  IN p_param2 TEXT,
  IN p_param3 TEXT,
  IN p_param4 TEXT,
  IN p_param5 TEXT,
  IN p_param6 TEXT,
  IN p_param7 TEXT,
  IN p_param8 TEXT)
BEGIN
  DECLARE v_agent INT DEFAULT CAST(p_agente AS SIGNED);
  CALL spDevRecordCall('spSipStateMachine_v3', CONCAT_WS('|', COALESCE(p_agente, 'NULL'), COALESCE(p_supervisor, 'NULL'), COALESCE(p_equipe, 'NULL'), COALESCE(p_operacao, 'NULL'), COALESCE(p_departamento, 'NULL'), COALESCE(p_empresa, 'NULL'), COALESCE(p_acao, 'NULL'), COALESCE(p_param1, 'NULL'), COALESCE(p_param2, 'NULL'), COALESCE(p_param3, 'NULL'), COALESCE(p_param4, 'NULL'), COALESCE(p_param5, 'NULL'), COALESCE(p_param6, 'NULL'), COALESCE(p_param7, 'NULL'), COALESCE(p_param8, 'NULL')));

  IF p_acao = 5 THEN
    INSERT INTO tovi_core_contatos_ctrl (datahora, data, class, canal, telefone, tovi_call_empresa_conf_id)
    VALUES (NOW(), CURDATE(), 2, 1, p_param1, p_empresa);
    INSERT INTO tovi_core_contatos_hist (datahora, data, hora, telefone, tovi_work_colaborador_conf_id,
      sup_tovi_work_colaborador_conf_id, tovi_work_equipe_conf_id, tovi_call_operacao_conf_id,
      tovi_call_departamento_conf_id, tovi_call_empresa_conf_id, tovi_core_contatos_ctrl_id, is_first_hist,
      has_call_ended, call_action, call_answered_duration)
    VALUES (NOW(), CURDATE(), CURTIME(), p_param1, v_agent, p_supervisor, p_equipe, p_operacao, p_departamento,
      p_empresa, LAST_INSERT_ID(), 1, 0, 11, 0);
    INSERT IGNORE INTO tovi_kytagent_dev_open_call VALUES (v_agent, LAST_INSERT_ID());
  END IF;

  IF p_acao = 4 THEN
    UPDATE tovi_core_contatos_hist h
      JOIN tovi_kytagent_dev_open_call o ON o.tovi_core_contatos_hist_id = h.id
      JOIN tovi_core_contatos_ctrl c ON c.id = h.tovi_core_contatos_ctrl_id
      SET h.datahora = NOW(), h.call_action = IF(c.class = 2, 10, 1)
      WHERE o.tovi_work_colaborador_conf_id = v_agent AND h.call_action NOT IN (1, 10);
  END IF;

  IF p_acao IN (1, 10) THEN
    UPDATE tovi_core_contatos_hist h
      JOIN tovi_kytagent_dev_open_call o ON o.tovi_core_contatos_hist_id = h.id
      SET h.has_call_ended = 1,
        h.call_answered_duration = IF(h.call_action IN (1, 10), TIMESTAMPDIFF(SECOND, h.datahora, NOW()), 0)
      WHERE o.tovi_work_colaborador_conf_id = v_agent;
    DELETE FROM tovi_kytagent_dev_open_call WHERE tovi_work_colaborador_conf_id = v_agent;
  END IF;

  -- The wrap-up is the system pause "Pós-atendimento" (10002) of the pause history.
  IF p_acao = 10 THEN
    INSERT INTO tovi_rept_work_colaborador_pausa_consolidado_hist (tovi_work_colaborador_conf_id,
      tovi_call_operacao_pausa_conf_id, pause, unpause, duracao, data, tovi_call_empresa_conf_id, active)
    VALUES (v_agent, 10002, NOW(), NULL, NULL, CURDATE(), p_empresa, 'Y');
  END IF;
  IF p_acao = 11 THEN
    UPDATE tovi_rept_work_colaborador_pausa_consolidado_hist
      SET unpause = NOW(), duracao = TIMEDIFF(NOW(), pause), active = 'N'
      WHERE tovi_work_colaborador_conf_id = v_agent AND tovi_call_operacao_pausa_conf_id = 10002 AND active = 'Y';
  END IF;
END //
DELIMITER ;

-- The platform's agent state machine keeps the consolidated login and pause
-- histories that the self-management pages, the first login of the day and the
-- pause limits read: a login opens a session row (logout the zero date), a
-- logout closes the agent's latest open session, a pause opens a pause row
-- (active 'Y'), an unpause closes the open one, and a change of pause does both.
-- Sessions are written with active 'N': the single-login check reads that mark,
-- and a run ended without a logout (a test, a killed program) must not lock the
-- agent out of the next run on another machine; the tests of that check set it.
-- Each action is still written to the call log for the tests.

DROP PROCEDURE IF EXISTS spAgentStateMachine;
DELIMITER //
CREATE PROCEDURE spAgentStateMachine(
  IN p_agente TEXT,
  IN p_acao INT,
  IN p_app_tipo TEXT,
  IN p_app_versao TEXT,
  IN p_app_endereco TEXT,
  IN p_app_mac TEXT,
  IN p_app_hardware TEXT,
  IN p_param1 TEXT,
  IN p_param2 TEXT,
  IN p_param3 TEXT,
  IN p_param4 TEXT,
  IN p_param5 TEXT,
  IN p_equipe INT,
  IN p_operacao INT,
  IN p_departamento INT,
  IN p_empresa INT,
  IN p_supervisor INT)
BEGIN
  CALL spDevRecordCall('spAgentStateMachine', CONCAT_WS('|', COALESCE(p_agente, 'NULL'), COALESCE(p_acao, 'NULL'), COALESCE(p_app_tipo, 'NULL'), COALESCE(p_app_versao, 'NULL'), COALESCE(p_app_endereco, 'NULL'), COALESCE(p_app_mac, 'NULL'), COALESCE(p_app_hardware, 'NULL'), COALESCE(p_param1, 'NULL'), COALESCE(p_param2, 'NULL'), COALESCE(p_param3, 'NULL'), COALESCE(p_param4, 'NULL'), COALESCE(p_param5, 'NULL'), COALESCE(p_equipe, 'NULL'), COALESCE(p_operacao, 'NULL'), COALESCE(p_departamento, 'NULL'), COALESCE(p_empresa, 'NULL'), COALESCE(p_supervisor, 'NULL')));

  -- Unpause, change of pause and logout close the agent's open pause.
  IF p_acao IN (2, 4, 10) THEN
    UPDATE tovi_rept_work_colaborador_pausa_consolidado_hist
      SET unpause = NOW(), duracao = TIMEDIFF(NOW(), pause), active = 'N'
      WHERE tovi_work_colaborador_conf_id = p_agente AND active = 'Y';
  END IF;

  IF p_acao IN (3, 10) AND CAST(IF(p_acao = 3, p_param1, p_param2) AS SIGNED) > 0 THEN
    INSERT INTO tovi_rept_work_colaborador_pausa_consolidado_hist (tovi_work_colaborador_conf_id,
      tovi_call_operacao_pausa_conf_id, pause, unpause, duracao, data, tovi_call_empresa_conf_id, active)
    VALUES (p_agente, CAST(IF(p_acao = 3, p_param1, p_param2) AS SIGNED), NOW(), NULL, NULL, CURDATE(), p_empresa, 'Y');
  END IF;

  IF p_acao = 1 THEN
    INSERT INTO tovi_rept_work_colaborador_login_consolidado_hist (tovi_work_colaborador_conf_id, data, active,
      ipaddress, macaddress, hardaddress, login, logout, duracao, tovi_call_empresa_conf_id)
    VALUES (p_agente, CURDATE(), 'N', p_app_endereco, p_app_mac, p_app_hardware, NOW(), '0000-00-00 00:00:00',
            '00:00:00', p_empresa);
  END IF;

  IF p_acao = 2 THEN
    UPDATE tovi_rept_work_colaborador_login_consolidado_hist
      SET logout = NOW(), duracao = TIMEDIFF(NOW(), login)
      WHERE tovi_work_colaborador_conf_id = p_agente AND logout = '0000-00-00 00:00:00'
      ORDER BY login DESC LIMIT 1;
  END IF;
END //
DELIMITER ;

DROP PROCEDURE IF EXISTS spAgentFoneQueueMemberInsert;
DELIMITER //
CREATE PROCEDURE spAgentFoneQueueMemberInsert(
  IN p_member_name TEXT,
  IN p_queue_name TEXT,
  IN p_interface TEXT,
  IN p_state_interface TEXT,
  IN p_penalty INT,
  IN p_paused INT,
  IN p_paused_act INT,
  IN p_pause_id INT,
  IN p_wrapup_act INT,
  IN p_is_tipo INT,
  IN p_active TEXT)
BEGIN
  CALL spDevRecordCall('spAgentFoneQueueMemberInsert', CONCAT_WS('|', COALESCE(p_member_name, 'NULL'), COALESCE(p_queue_name, 'NULL'), COALESCE(p_interface, 'NULL'), COALESCE(p_state_interface, 'NULL'), COALESCE(p_penalty, 'NULL'), COALESCE(p_paused, 'NULL'), COALESCE(p_paused_act, 'NULL'), COALESCE(p_pause_id, 'NULL'), COALESCE(p_wrapup_act, 'NULL'), COALESCE(p_is_tipo, 'NULL'), COALESCE(p_active, 'NULL')));
END //
DELIMITER ;

DROP PROCEDURE IF EXISTS spCoreFoneClassificacao_v9;
DELIMITER //
CREATE PROCEDURE spCoreFoneClassificacao_v9(
  IN p_agente TEXT,
  IN p_supervisor INT,
  IN p_equipe INT,
  IN p_operacao INT,
  IN p_departamento INT,
  IN p_empresa INT,
  IN p_canal INT,
  IN p_classe INT,
  IN p_codigo TEXT,
  IN p_sip_code INT,
  IN p_telefone TEXT,
  IN p_fila INT,
  IN p_class_auto_act TEXT,
  IN p_class_auto_tipo INT,
  IN p_finalizadora TEXT,
  IN p_finalizadora_fone TEXT,
  IN p_sucesso INT,
  IN p_abordado INT,
  IN p_contatado INT,
  IN p_add_lead_act TEXT,
  IN p_add_mailing_cod TEXT,
  IN p_classif INT,
  IN p_subclassif INT,
  IN p_obs TEXT,
  IN p_tso TEXT,
  IN p_grav INT,
  IN p_mailing_cod TEXT,
  IN p_lead_cod TEXT,
  IN p_agenda_tipo TEXT,
  IN p_agenda_data TEXT,
  IN p_agenda_hora TEXT,
  IN p_agenda_dst TEXT,
  IN p_agenda_lead_phone TEXT,
  IN p_transf_serv TEXT,
  IN p_transf_dest TEXT,
  IN p_tmp_pos TEXT,
  IN p_tmp_hold TEXT,
  IN p_dial_pause TEXT,
  IN p_coaching TEXT,
  IN p_dial_quality INT,
  IN p_event TEXT)
BEGIN
  CALL spDevRecordCall('spCoreFoneClassificacao_v9', CONCAT_WS('|', COALESCE(p_agente, 'NULL'), COALESCE(p_supervisor, 'NULL'), COALESCE(p_equipe, 'NULL'), COALESCE(p_operacao, 'NULL'), COALESCE(p_departamento, 'NULL'), COALESCE(p_empresa, 'NULL'), COALESCE(p_canal, 'NULL'), COALESCE(p_classe, 'NULL'), COALESCE(p_codigo, 'NULL'), COALESCE(p_sip_code, 'NULL'), COALESCE(p_telefone, 'NULL'), COALESCE(p_fila, 'NULL'), COALESCE(p_class_auto_act, 'NULL'), COALESCE(p_class_auto_tipo, 'NULL'), COALESCE(p_finalizadora, 'NULL'), COALESCE(p_finalizadora_fone, 'NULL'), COALESCE(p_sucesso, 'NULL'), COALESCE(p_abordado, 'NULL'), COALESCE(p_contatado, 'NULL'), COALESCE(p_add_lead_act, 'NULL'), COALESCE(p_add_mailing_cod, 'NULL'), COALESCE(p_classif, 'NULL'), COALESCE(p_subclassif, 'NULL'), COALESCE(p_obs, 'NULL'), COALESCE(p_tso, 'NULL'), COALESCE(p_grav, 'NULL'), COALESCE(p_mailing_cod, 'NULL'), COALESCE(p_lead_cod, 'NULL'), COALESCE(p_agenda_tipo, 'NULL'), COALESCE(p_agenda_data, 'NULL'), COALESCE(p_agenda_hora, 'NULL'), COALESCE(p_agenda_dst, 'NULL'), COALESCE(p_agenda_lead_phone, 'NULL'), COALESCE(p_transf_serv, 'NULL'), COALESCE(p_transf_dest, 'NULL'), COALESCE(p_tmp_pos, 'NULL'), COALESCE(p_tmp_hold, 'NULL'), COALESCE(p_dial_pause, 'NULL'), COALESCE(p_coaching, 'NULL'), COALESCE(p_dial_quality, 'NULL'), COALESCE(p_event, 'NULL')));
  -- The call's history row keeps its classification and the agent's note, which
  -- the History shows: a call in is named by its history id; a call out by its
  -- dial string, which the development platform does not keep, so its last call
  -- out of the agent stands for it.
  IF p_classe = 2 THEN
    UPDATE tovi_core_contatos_hist h
      JOIN (SELECT h2.id FROM tovi_core_contatos_hist h2
              JOIN tovi_core_contatos_ctrl c ON c.id = h2.tovi_core_contatos_ctrl_id
             WHERE h2.tovi_work_colaborador_conf_id = CAST(p_agente AS SIGNED) AND c.class = 2 AND h2.is_first_hist = 1
             ORDER BY h2.id DESC LIMIT 1) last_out ON last_out.id = h.id
      SET h.tovi_pabx_serv_fila_universal_classificacao_conf_id = p_classif,
        h.tovi_pabx_serv_fila_universal_classificacao_sub_conf_id = p_subclassif, h.observacao = p_obs;
  ELSEIF p_codigo REGEXP '^[0-9]+$' THEN
    UPDATE tovi_core_contatos_hist SET tovi_pabx_serv_fila_universal_classificacao_conf_id = p_classif,
      tovi_pabx_serv_fila_universal_classificacao_sub_conf_id = p_subclassif, observacao = p_obs
      WHERE id = CAST(p_codigo AS UNSIGNED) AND tovi_work_colaborador_conf_id = CAST(p_agente AS SIGNED);
  END IF;
END //
DELIMITER ;

DROP PROCEDURE IF EXISTS spLogAgentHistInsert;
DELIMITER //
CREATE PROCEDURE spLogAgentHistInsert(
  IN p_datahora DATETIME,
  IN p_reserved1 TEXT,
  IN p_reserved2 TEXT,
  IN p_agente TEXT,
  IN p_event TEXT,
  IN p_data1 TEXT,
  IN p_data2 TEXT,
  IN p_data3 TEXT,
  IN p_data4 TEXT,
  IN p_data5 TEXT,
  IN p_data6 TEXT,
  IN p_data7 TEXT,
  IN p_data8 TEXT,
  IN p_data9 TEXT,
  IN p_data10 TEXT,
  IN p_ctrl_id TEXT,
  IN p_hist_id TEXT)
BEGIN
  CALL spDevRecordCall('spLogAgentHistInsert', CONCAT_WS('|', COALESCE(p_datahora, 'NULL'), COALESCE(p_reserved1, 'NULL'), COALESCE(p_reserved2, 'NULL'), COALESCE(p_agente, 'NULL'), COALESCE(p_event, 'NULL'), COALESCE(p_data1, 'NULL'), COALESCE(p_data2, 'NULL'), COALESCE(p_data3, 'NULL'), COALESCE(p_data4, 'NULL'), COALESCE(p_data5, 'NULL'), COALESCE(p_data6, 'NULL'), COALESCE(p_data7, 'NULL'), COALESCE(p_data8, 'NULL'), COALESCE(p_data9, 'NULL'), COALESCE(p_data10, 'NULL'), COALESCE(p_ctrl_id, 'NULL'), COALESCE(p_hist_id, 'NULL')));
END //
DELIMITER ;

DROP PROCEDURE IF EXISTS spAPIUpdateResponse;
DELIMITER //
CREATE PROCEDURE spAPIUpdateResponse(
  IN p_request_id TEXT,
  IN p_response TEXT)
BEGIN
  CALL spDevRecordCall('spAPIUpdateResponse', CONCAT_WS('|', COALESCE(p_request_id, 'NULL'), COALESCE(p_response, 'NULL')));
END //
DELIMITER ;

-- Tables of the configuration lists read at login: messaging accounts, quick
-- replies and queues, the login and pause histories, the version row, the
-- outgoing routes and the pauses. Flags are CHAR(1) 'Y'/'N'; durations TIME.

DROP TABLE IF EXISTS tovi_atend_mensageria_conf;
CREATE TABLE tovi_atend_mensageria_conf (
  id INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  active CHAR(1) NOT NULL DEFAULT 'Y',
  descricao VARCHAR(255) NULL
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

DROP TABLE IF EXISTS tovi_work_equipe_has_mensageria;
CREATE TABLE tovi_work_equipe_has_mensageria (
  id INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  active CHAR(1) NOT NULL DEFAULT 'Y',
  tovi_work_equipe_conf_id INT NULL,
  tovi_atend_mensageria_conf_id INT NULL,
  KEY ix_team (tovi_work_equipe_conf_id)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

DROP TABLE IF EXISTS tovi_ereader_mail_account_conf;
CREATE TABLE tovi_ereader_mail_account_conf (
  id INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  active CHAR(1) NOT NULL DEFAULT 'Y',
  descricao VARCHAR(255) NULL,
  username VARCHAR(255) NULL,
  tovi_atend_mensageria_conf_id INT NULL
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

DROP TABLE IF EXISTS tovi_esender_mail_account_conf;
CREATE TABLE tovi_esender_mail_account_conf (
  id INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  active CHAR(1) NOT NULL DEFAULT 'Y',
  descricao VARCHAR(255) NULL,
  `from` VARCHAR(255) NULL,
  tovi_atend_mensageria_conf_id INT NULL
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

DROP TABLE IF EXISTS tovi_pabx_serv_fila_universal_ctr;
CREATE TABLE tovi_pabx_serv_fila_universal_ctr (
  id INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  active CHAR(1) NOT NULL DEFAULT 'Y',
  descricao VARCHAR(255) NULL
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

DROP TABLE IF EXISTS tovi_call_resposta_rapida_grupo_conf;
CREATE TABLE tovi_call_resposta_rapida_grupo_conf (
  id INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  active CHAR(1) NOT NULL DEFAULT 'Y',
  descricao VARCHAR(255) NULL
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

DROP TABLE IF EXISTS tovi_call_resposta_rapida_msg_conf;
CREATE TABLE tovi_call_resposta_rapida_msg_conf (
  id INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  active CHAR(1) NOT NULL DEFAULT 'Y',
  descricao VARCHAR(255) NULL,
  mensagem TEXT NULL
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

DROP TABLE IF EXISTS tovi_call_resposta_rapida_msg_has_grupo;
CREATE TABLE tovi_call_resposta_rapida_msg_has_grupo (
  id INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  active CHAR(1) NOT NULL DEFAULT 'Y',
  tovi_call_resposta_rapida_grupo_conf_id INT NULL,
  tovi_call_resposta_rapida_msg_conf_id INT NULL
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

DROP TABLE IF EXISTS tovi_pabx_serv_fila_universal_has_resposta;
CREATE TABLE tovi_pabx_serv_fila_universal_has_resposta (
  id INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  active CHAR(1) NOT NULL DEFAULT 'Y',
  tovi_call_resposta_rapida_grupo_conf_id INT NULL,
  tovi_pabx_serv_fila_universal_ctr_id INT NULL,
  mensageria CHAR(1) NOT NULL DEFAULT 'N',
  chat CHAR(1) NOT NULL DEFAULT 'N'
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

DROP TABLE IF EXISTS tovi_rept_work_colaborador_login_consolidado_hist;
CREATE TABLE tovi_rept_work_colaborador_login_consolidado_hist (
  id BIGINT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  tovi_work_colaborador_conf_id INT NOT NULL,
  data DATE NOT NULL,
  active CHAR(1) NOT NULL DEFAULT 'Y',
  ipaddress VARCHAR(64) NULL,
  macaddress VARCHAR(64) NULL,
  hardaddress VARCHAR(128) NULL,
  KEY ix_agent_day (tovi_work_colaborador_conf_id, data)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

DROP TABLE IF EXISTS tovi_sist_software_versao_conf;
CREATE TABLE tovi_sist_software_versao_conf (
  id INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  tipo INT NOT NULL DEFAULT 0,
  versao VARCHAR(32) NULL,
  acao INT NULL,
  notificar_versao_act CHAR(1) NOT NULL DEFAULT 'N',
  update_act CHAR(1) NOT NULL DEFAULT 'N',
  update_host VARCHAR(255) NULL,
  update_file_prefix VARCHAR(255) NULL,
  update_file_suffix VARCHAR(255) NULL
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

DROP TABLE IF EXISTS tovi_pabx_serv_rota_inteligente_conf;
CREATE TABLE tovi_pabx_serv_rota_inteligente_conf (
  id INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  active CHAR(1) NOT NULL DEFAULT 'Y',
  descricao VARCHAR(255) NULL
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

DROP TABLE IF EXISTS tovi_pabx_rota_tronco_voz_conf;
CREATE TABLE tovi_pabx_rota_tronco_voz_conf (
  id INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  active CHAR(1) NOT NULL DEFAULT 'Y',
  descricao VARCHAR(255) NULL
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

DROP TABLE IF EXISTS tovi_pabx_serv_rota_inteligente_has_tronco;
CREATE TABLE tovi_pabx_serv_rota_inteligente_has_tronco (
  id INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  active CHAR(1) NOT NULL DEFAULT 'Y',
  tovi_pabx_serv_rota_inteligente_conf_id INT NULL,
  tovi_pabx_rota_tronco_voz_conf_id INT NULL
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

DROP TABLE IF EXISTS tovi_work_equipe_has_rotas;
CREATE TABLE tovi_work_equipe_has_rotas (
  id INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  active CHAR(1) NOT NULL DEFAULT 'Y',
  tovi_work_equipe_conf_id INT NULL,
  tovi_pabx_serv_rota_inteligente_conf_id INT NULL,
  is_default CHAR(1) NOT NULL DEFAULT 'N'
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

DROP TABLE IF EXISTS tovi_call_operacao_pausa_conf;
CREATE TABLE tovi_call_operacao_pausa_conf (
  id INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  active CHAR(1) NOT NULL DEFAULT 'Y',
  descricao VARCHAR(255) NULL,
  -- 'S' system pause, 'M' the agent's own; action 'M' manual, 'A' scheduled
  tipo CHAR(1) NOT NULL DEFAULT 'M',
  acao CHAR(1) NOT NULL DEFAULT 'M',
  permite_chamada_ativa_act CHAR(1) NOT NULL DEFAULT 'N',
  bloqueio_act CHAR(1) NOT NULL DEFAULT 'N',
  permite_receber_transferencia_act CHAR(1) NOT NULL DEFAULT 'N'
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

DROP TABLE IF EXISTS tovi_work_equipe_has_pausa;
CREATE TABLE tovi_work_equipe_has_pausa (
  id INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  active CHAR(1) NOT NULL DEFAULT 'Y',
  tovi_work_equipe_conf_id INT NULL,
  tovi_call_operacao_pausa_conf_id INT NULL,
  duracao_min_act CHAR(1) NOT NULL DEFAULT 'N',
  duracao_min_valor TIME NULL,
  restritiva_dur_act CHAR(1) NOT NULL DEFAULT 'N',
  restritiva_dur_valor TIME NULL,
  restritiva_qde_act CHAR(1) NOT NULL DEFAULT 'N',
  restritiva_qde_valor INT NULL,
  duracao_padrao_valor TIME NULL
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

DROP TABLE IF EXISTS tovi_rept_work_colaborador_pausa_consolidado_hist;
CREATE TABLE tovi_rept_work_colaborador_pausa_consolidado_hist (
  id BIGINT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  tovi_work_colaborador_conf_id INT NOT NULL,
  tovi_call_operacao_pausa_conf_id INT NOT NULL,
  pause DATETIME NOT NULL,
  unpause DATETIME NULL,
  duracao TIME NULL,
  KEY ix_agent_pause (tovi_work_colaborador_conf_id, pause)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

DROP TABLE IF EXISTS tovi_work_colaborador_schedule_pausa_hist;
CREATE TABLE tovi_work_colaborador_schedule_pausa_hist (
  id INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  active CHAR(1) NOT NULL DEFAULT 'Y',
  acao CHAR(1) NULL,
  datahora DATETIME NULL,
  agendada CHAR(1) NOT NULL DEFAULT 'Y',
  agendada_data DATE NULL,
  agendada_hora TIME NULL,
  agendada_por INT NULL,
  executada CHAR(1) NOT NULL DEFAULT 'N',
  desvio INT NULL,
  prioridade INT NULL,
  tovi_work_colaborador_conf_id INT NOT NULL,
  tovi_call_operacao_pausa_conf_id INT NULL,
  tovi_call_empresa_conf_id INT NULL,
  KEY ix_agent_day (tovi_work_colaborador_conf_id, agendada_data)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- The contacts of the CRM: the contact rows with their phones, e-mails,
-- addresses, notes, events and links, and the demo company's contacts.
--   company 1, agent 4901: 31 contacts (contact 7 "Mariana Duarte" of the
--   screen pop and 80001-80030 across every age level, origin and flag);
--   agent 2: 80101-80103, found only by a search (80102 holds a literal
--   "%" in its name, 80103 a quote); inactive 80201 and the
--   other company's 80301 are never listed.

CREATE TABLE IF NOT EXISTS tovi_vcrm_cliente_conf (
  id INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  active CHAR(1) NOT NULL DEFAULT 'Y',
  tovi_call_empresa_conf_id INT NOT NULL,
  tovi_work_colaborador_conf_id VARCHAR(20) NULL,
  tovi_vcrm_param_cliente_tratamento_conf_id INT NULL,
  tovi_vcrm_param_cliente_empresa_conf_id INT NULL,
  tovi_vcrm_cliente_conf_id INT NULL,
  descricao01 VARCHAR(255) NULL,
  descricao02 VARCHAR(255) NULL,
  anotacao TEXT NULL,
  tipo INT NOT NULL DEFAULT 0,
  documento01 VARCHAR(50) NULL,
  documento02 VARCHAR(50) NULL,
  documento03 VARCHAR(50) NULL,
  codigoext VARCHAR(100) NULL,
  apelido VARCHAR(100) NULL,
  cadastrado DATETIME NOT NULL DEFAULT CURRENT_TIMESTAMP,
  origem INT NOT NULL DEFAULT 1,
  visualizado_act CHAR(1) NOT NULL DEFAULT 'N',
  contatado_act CHAR(1) NOT NULL DEFAULT 'N',
  pf_estadocivil VARCHAR(50) NULL,
  pf_data_nascimento VARCHAR(20) NULL,
  pf_local_nascimento VARCHAR(100) NULL,
  pf_nacionalidade VARCHAR(100) NULL,
  pf_rg_org_exp VARCHAR(50) NULL,
  pf_rg_data_emissao VARCHAR(20) NULL,
  pf_filiacao_mae VARCHAR(255) NULL,
  pf_filiacao_pai VARCHAR(255) NULL,
  pf_dependentes VARCHAR(10) NULL,
  pf_profissao VARCHAR(100) NULL,
  pf_renda VARCHAR(50) NULL,
  pj_porte VARCHAR(50) NULL,
  pj_funcionarios VARCHAR(10) NULL,
  pj_segmento VARCHAR(100) NULL,
  pj_faturamento_mensal VARCHAR(50) NULL,
  pj_beneficiario_final VARCHAR(255) NULL,
  valor_patrimonio VARCHAR(50) NULL,
  receber_emails_act CHAR(1) NOT NULL DEFAULT 'N',
  receber_correspondencias_act CHAR(1) NOT NULL DEFAULT 'N',
  is_campo_01 VARCHAR(255) NULL, is_campo_02 VARCHAR(255) NULL, is_campo_03 VARCHAR(255) NULL,
  is_campo_04 VARCHAR(255) NULL, is_campo_05 VARCHAR(255) NULL, is_campo_06 VARCHAR(255) NULL,
  is_campo_07 VARCHAR(255) NULL, is_campo_08 VARCHAR(255) NULL, is_campo_09 VARCHAR(255) NULL,
  is_campo_10 VARCHAR(255) NULL, is_campo_11 VARCHAR(255) NULL, is_campo_12 VARCHAR(255) NULL,
  is_campo_13 VARCHAR(255) NULL, is_campo_14 VARCHAR(255) NULL, is_campo_15 VARCHAR(255) NULL,
  is_campo_16 VARCHAR(255) NULL, is_campo_17 VARCHAR(255) NULL, is_campo_18 VARCHAR(255) NULL,
  is_campo_19 VARCHAR(255) NULL, is_campo_20 VARCHAR(255) NULL,
  KEY idx_cliente_empresa_active (tovi_call_empresa_conf_id, active, id),
  KEY idx_cliente_agente (tovi_work_colaborador_conf_id)
);

CREATE TABLE IF NOT EXISTS tovi_vcrm_cliente_telefone_conf (
  id INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  active CHAR(1) NOT NULL DEFAULT 'Y',
  tovi_vcrm_cliente_conf_id INT NOT NULL,
  tovi_vcrm_param_telefone_conf_id INT NULL,
  telefone VARCHAR(50) NULL,
  prioridade INT NOT NULL DEFAULT 0,
  KEY idx_telefone_cliente (tovi_vcrm_cliente_conf_id)
);

CREATE TABLE IF NOT EXISTS tovi_vcrm_cliente_email_conf (
  id INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  active CHAR(1) NOT NULL DEFAULT 'Y',
  tovi_vcrm_cliente_conf_id INT NOT NULL,
  tovi_vcrm_param_eletronico_conf_id INT NULL,
  email VARCHAR(255) NULL,
  prioridade INT NOT NULL DEFAULT 0,
  KEY idx_email_cliente (tovi_vcrm_cliente_conf_id)
);

CREATE TABLE IF NOT EXISTS tovi_vcrm_cliente_endereco_conf (
  id INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  active CHAR(1) NOT NULL DEFAULT 'Y',
  tovi_vcrm_cliente_conf_id INT NOT NULL,
  tovi_vcrm_param_endereco_conf_id INT NULL,
  logradouro VARCHAR(255) NULL,
  numero VARCHAR(20) NULL,
  complemento VARCHAR(100) NULL,
  bairro VARCHAR(100) NULL,
  cidade VARCHAR(100) NULL,
  estado VARCHAR(50) NULL,
  pais VARCHAR(50) NULL,
  cep VARCHAR(20) NULL,
  prioridade INT NOT NULL DEFAULT 0,
  KEY idx_endereco_cliente (tovi_vcrm_cliente_conf_id)
);

CREATE TABLE IF NOT EXISTS tovi_vcrm_cliente_contato_hist (
  id INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  tovi_vcrm_cliente_conf_id INT NOT NULL,
  tovi_work_colaborador_conf_id VARCHAR(20) NULL,
  datahora DATETIME NULL,
  observacao TEXT NULL,
  KEY idx_contato_hist_cliente (tovi_vcrm_cliente_conf_id)
);

CREATE TABLE IF NOT EXISTS tovi_vcrm_cliente_contato_step_hist (
  id INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  tovi_vcrm_cliente_conf_id INT NOT NULL,
  tovi_work_colaborador_conf_id VARCHAR(20) NULL,
  sup_tovi_work_colaborador_conf_id INT NULL,
  tovi_work_equipe_conf_id INT NULL,
  tovi_call_operacao_conf_id INT NULL,
  tovi_call_departamento_conf_id INT NULL,
  tovi_call_empresa_conf_id INT NULL,
  datahora DATETIME NULL,
  evento VARCHAR(50) NULL,
  dados TEXT NULL,
  KEY idx_step_hist_cliente (tovi_vcrm_cliente_conf_id),
  KEY idx_step_hist_agente (tovi_work_colaborador_conf_id)
);

CREATE TABLE IF NOT EXISTS tovi_vcrm_cliente_has_cliente (
  id INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  active CHAR(1) NOT NULL DEFAULT 'Y',
  tovi_vcrm_cliente_conf_id INT NOT NULL,
  has_tovi_vcrm_cliente_conf_id INT NOT NULL,
  is_tipo INT NULL,
  KEY idx_has_cliente (tovi_vcrm_cliente_conf_id)
);

DELETE FROM tovi_vcrm_cliente_telefone_conf WHERE tovi_vcrm_cliente_conf_id = 7 OR tovi_vcrm_cliente_conf_id BETWEEN 80000 AND 80999;
DELETE FROM tovi_vcrm_cliente_email_conf WHERE tovi_vcrm_cliente_conf_id = 7 OR tovi_vcrm_cliente_conf_id BETWEEN 80000 AND 80999;
DELETE FROM tovi_vcrm_cliente_endereco_conf WHERE tovi_vcrm_cliente_conf_id = 7 OR tovi_vcrm_cliente_conf_id BETWEEN 80000 AND 80999;
DELETE FROM tovi_vcrm_cliente_conf WHERE id = 7 OR id BETWEEN 80000 AND 80999;

-- The screen pop's contact: registered 30 days ago, viewed and contacted.
INSERT INTO tovi_vcrm_cliente_conf (id, tovi_call_empresa_conf_id, tovi_work_colaborador_conf_id, descricao01,
  descricao02, tipo, documento01, codigoext, apelido, cadastrado, origem, visualizado_act, contatado_act)
VALUES (7, 1, '4901', 'Mariana', 'Duarte', 0, '12345678909', 'CLI-88', 'Mari', DATE_SUB(NOW(), INTERVAL 30 DAY), 1,
        'Y', 'Y');

-- A document number with its check digits: eleven for a person, fourteen for
-- a company, so that every demo contact passes the document check.
DROP FUNCTION IF EXISTS fnDevDocument;
DELIMITER //
CREATE FUNCTION fnDevDocument(p_base VARCHAR(12)) RETURNS VARCHAR(14) DETERMINISTIC
BEGIN
  DECLARE v_doc VARCHAR(14) DEFAULT p_base;
  DECLARE v_round INT DEFAULT 0;
  DECLARE v_i INT;
  DECLARE v_sum INT;
  DECLARE v_rest INT;
  WHILE v_round < 2 DO
    SET v_sum = 0, v_i = 1;
    WHILE v_i <= CHAR_LENGTH(v_doc) DO
      SET v_sum = v_sum + CAST(SUBSTRING(v_doc, v_i, 1) AS UNSIGNED) *
        IF(CHAR_LENGTH(p_base) = 9, CHAR_LENGTH(v_doc) + 2 - v_i, 2 + (CHAR_LENGTH(v_doc) - v_i) % 8);
      SET v_i = v_i + 1;
    END WHILE;
    SET v_rest = v_sum % 11;
    SET v_doc = CONCAT(v_doc, IF(v_rest < 2, 0, 11 - v_rest));
    SET v_round = v_round + 1;
  END WHILE;
  RETURN v_doc;
END //
DELIMITER ;

-- Agent 4901's thirty: the id's remainder by six chooses the age (0: hot
-- leads of the last minute, then 2 h, 10 h, 2 days, 5 days, 10 days), origins
-- cycle 1-4, every third is viewed, every fourth contacted, every fifth
-- indicated by contact 7; every seventh is a company.
INSERT INTO tovi_vcrm_cliente_conf (id, tovi_call_empresa_conf_id, tovi_work_colaborador_conf_id, descricao01,
  descricao02, tipo, documento01, cadastrado, origem, visualizado_act, contatado_act, tovi_vcrm_cliente_conf_id)
WITH RECURSIVE n(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM n WHERE k < 30)
SELECT 80000 + k, 1, '4901',
       IF(k % 7 = 0, CONCAT('Empresa ', k, ' Ltda'), ELT(1 + k % 6, 'Ana', 'Bruno', 'Carla', 'Diego', 'Elisa', 'Fabio')),
       IF(k % 7 = 0, NULL, CONCAT('Sobrenome', k)),
       IF(k % 7 = 0, 1, 0),
       fnDevDocument(IF(k % 7 = 0, CONCAT('1', LPAD(k, 11, '0')), CONCAT('3', LPAD(k, 8, '0')))),
       DATE_SUB(NOW(), INTERVAL ELT(1 + k % 6, 10, 7200, 36000, 172800, 432000, 864000) SECOND),
       1 + k % 4,
       IF(k % 3 = 0, 'Y', 'N'), IF(k % 4 = 0, 'Y', 'N'), IF(k % 5 = 0, 7, NULL)
FROM n;

-- Agent 2's, the inactive one and the other company's.
INSERT INTO tovi_vcrm_cliente_conf (id, active, tovi_call_empresa_conf_id, tovi_work_colaborador_conf_id, descricao01,
  descricao02, tipo, documento01, codigoext, cadastrado, origem)
VALUES (80101, 'Y', 1, '2', 'Otavio', 'Duarte Lima', 0, '11122233396', 'EXT-101', DATE_SUB(NOW(), INTERVAL 2 DAY), 2),
       (80102, 'Y', 1, '2', 'Paula 100%', 'Ramos', 0, '55566677720', 'EXT-102', DATE_SUB(NOW(), INTERVAL 3 DAY), 3),
       (80103, 'Y', 1, '2', 'Quitanda O''Brien', NULL, 1, '12345678000195', 'EXT_103', DATE_SUB(NOW(), INTERVAL 4 DAY), 4),
       (80201, 'N', 1, '4901', 'Rita', 'Duarte', 0, '99988877714', NULL, DATE_SUB(NOW(), INTERVAL 1 DAY), 1),
       (80301, 'Y', 2, '4901', 'Sergio', 'Duarte', 0, '44455566619', NULL, DATE_SUB(NOW(), INTERVAL 1 DAY), 1);

INSERT INTO tovi_vcrm_cliente_telefone_conf (tovi_vcrm_cliente_conf_id, tovi_vcrm_param_telefone_conf_id, telefone,
  prioridade, active)
VALUES (7, 1, '11987654321', 1, 'Y'), (7, 2, '1140028922', 2, 'Y'), (7, 1, '11900000000', 0, 'N'),
       (80101, 1, '21955554444', 1, 'Y');
-- E-mail kinds 3 and up are e-mail addresses; 0 to 2 are the web site, Facebook and LinkedIn.
INSERT INTO tovi_vcrm_cliente_email_conf (tovi_vcrm_cliente_conf_id, tovi_vcrm_param_eletronico_conf_id, email,
  prioridade, active)
VALUES (7, 3, 'mariana.duarte@example.com', 1, 'Y'), (7, 4, 'mari@trabalho.example.com', 2, 'Y'),
       (7, 0, 'www.example.com/mariana', 1, 'Y'), (7, 3, 'antigo@example.com', 0, 'N');
INSERT INTO tovi_vcrm_cliente_endereco_conf (tovi_vcrm_cliente_conf_id, tovi_vcrm_param_endereco_conf_id, logradouro,
  numero, complemento, bairro, cidade, estado, pais, cep, prioridade)
VALUES (7, 2, 'Rua das Flores', '120', 'Ap 31', 'Centro', 'São Paulo', 'SP', 'Brasil', '01010-000', 1);

-- The contact view: field rules of a test company (9) over the 26 optional
-- fields, with the quirks the rules must survive, and the demo contacts the
-- view is opened on. The demo contacts belong to agent 4999, outside agent
-- 4901's list, so the list's counts stay as they are; the view reads any
-- contact of the agent's company.

DELETE FROM tovi_vcrm_ctrl WHERE id BETWEEN 81000 AND 81099;
INSERT INTO tovi_vcrm_ctrl (id, active, campo, obrigatorio, readonly, tovi_call_empresa_conf_id) VALUES
  (81001, 'N', 'documento02', 'N', 'N', 9),
  (81002, 'Y', 'documento03', 'Y', 'Y', 9),
  (81003, 'S', ' TOVI_VCRM_PARAM_CLIENTE_TRATAMENTO_CONF_ID ', 'N', 'N', 9),
  (81004, 's', 'descricao02', 'N', 's', 9),
  (81005, 'Y', ' APELIDO ', 'N', 'N', 9),
  -- A second row for the nickname: the first one decides.
  (81006, 'N', 'apelido', 'N', 'Y', 9),
  (81007, '1', 'codigoext', 'N', '1', 9),
  (81008, 'N', 'pf_estado_civil', 'N', 'N', 9),
  (81009, 'Y', 'pj_tipo_empresa', 'N', 'Y', 9),
  (81010, 'y', 'pf_data_nascimento', 'N', 'N', 9),
  (81011, 'Y', 'pf_local_nascimento', 'N', 'N', 9),
  (81012, 'n', 'pf_nacionalidade', 'N', 'N', 9),
  (81013, 'Y', 'pf_rg_org_exp', 'N', 'Y', 9),
  (81014, 'Y', 'pf_rg_data_emissao', 'N', 'N', 9),
  (81015, 'Y', 'pf_filiacao_mae', 'Y', 'N', 9),
  (81016, '', 'pf_filiacao_pai', 'N', 'N', 9),
  (81017, 'Y', 'pf_dependentes', 'N', 'N', 9),
  (81018, 'Y', 'pf_profissao', 'N', 'Y', 9),
  (81019, 'N', 'pf_renda', 'N', 'N', 9),
  (81020, 'Y', 'valor_patrimonio', 'N', 'N', 9),
  (81021, 'Y', 'PJ_PORTE', 'N', 'N', 9),
  (81022, 'Y', 'pj_funcionarios', 'N', 'Y', 9),
  (81023, 'Y', 'pj_segmento', 'N', 'N', 9),
  (81024, 'Y', 'pj_faturamento_mensal', 'N', 'N', 9),
  (81025, 'N', 'pj_beneficiario_final', 'N', 'N', 9),
  (81026, 'Y', 'receber_emails_act', 'N', 'Y', 9),
  (81027, 'N', 'receber_correspondencias_act', 'N', 'N', 9),
  -- Keys that are no field of the view.
  (81028, 'N', 'pf_cor_favorita', 'N', 'Y', 9),
  (81029, 'N', NULL, 'N', 'Y', 9);

DELETE FROM tovi_vcrm_cliente_telefone_conf WHERE tovi_vcrm_cliente_conf_id BETWEEN 81000 AND 81099;
DELETE FROM tovi_vcrm_cliente_email_conf WHERE tovi_vcrm_cliente_conf_id BETWEEN 81000 AND 81099;
DELETE FROM tovi_vcrm_cliente_endereco_conf WHERE tovi_vcrm_cliente_conf_id BETWEEN 81000 AND 81099;
DELETE FROM tovi_vcrm_cliente_conf WHERE id BETWEEN 81000 AND 81099;

-- The indicator, whose name is markup that must show as text.
INSERT INTO tovi_vcrm_cliente_conf (id, tovi_call_empresa_conf_id, tovi_work_colaborador_conf_id, descricao01,
  descricao02, tipo, documento01, cadastrado, origem, visualizado_act, contatado_act)
VALUES (81003, 1, '4999', '<b>A & "B"</b>', '', 0, '98765432100', DATE_SUB(NOW(), INTERVAL 3 HOUR), 2, 'Y', 'N');

-- The demo person: every person field, ten phones, ten e-mails, five
-- addresses, web site, Facebook, LinkedIn and custom values; its second name
-- carries a right-to-left mark and markup, its notes CR LF, 2 KB and a script.
INSERT INTO tovi_vcrm_cliente_conf (id, tovi_call_empresa_conf_id, tovi_work_colaborador_conf_id,
  tovi_vcrm_param_cliente_tratamento_conf_id, tovi_vcrm_cliente_conf_id, descricao01, descricao02, anotacao, tipo,
  documento01, documento02, codigoext, apelido, cadastrado, origem, visualizado_act, contatado_act, pf_estadocivil,
  pf_data_nascimento, pf_local_nascimento, pf_nacionalidade, pf_rg_org_exp, pf_rg_data_emissao, pf_filiacao_mae,
  pf_filiacao_pai, pf_dependentes, pf_profissao, pf_renda, valor_patrimonio, receber_emails_act,
  receber_correspondencias_act, is_campo_01, is_campo_02, is_campo_03, is_campo_20)
VALUES (81001, 1, '4999', 1, 81003, 'Helena', CONCAT('Moraes ', CHAR(0xE2, 0x80, 0x8F USING utf8mb4), '<i>&</i>'),
        CONCAT('Linha 1', CHAR(13), CHAR(10), 'Linha 2 ', REPEAT('x', 2048), ' <script>alert(1)</script>'),
        0, '52998224725', '123456789', 'HM-2024', 'Lena', DATE_SUB(NOW(), INTERVAL 2 DAY), 1, 'Y', 'N', '1',
        '1985-04-12', 'Recife', 'Brasileira', 'SSP/PE', '', 'Maria Moraes', 'Jose Moraes', '2', '1', '8500,00',
        '350000,00', 'Y', 'N', 'Cliente Ouro', 'Canal: loja', '<b>negrito</b>', 'Campo vinte');

-- The demo company: every company field.
INSERT INTO tovi_vcrm_cliente_conf (id, tovi_call_empresa_conf_id, tovi_work_colaborador_conf_id,
  tovi_vcrm_param_cliente_empresa_conf_id, descricao01, descricao02, anotacao, tipo, documento01, documento02,
  documento03, codigoext, apelido, cadastrado, origem, pf_data_nascimento, pj_porte, pj_funcionarios, pj_segmento,
  pj_faturamento_mensal, pj_beneficiario_final, valor_patrimonio, receber_emails_act, receber_correspondencias_act,
  is_campo_01)
VALUES (81002, 1, '4999', 1, 'Vidraria Horizonte S.A.', 'Horizonte Vidros', 'Cliente desde 2010.', 1,
        '11222333000181', '110042490114', '9876543', 'EMP-77', 'Carlos Prado', DATE_SUB(NOW(), INTERVAL 9 DAY), 3,
        '2010-08-01', '2', '250', 'Vidros planos', '1200000,00', 'Grupo Horizonte', '9000000,00', 'N', 'Y',
        'Conta corporativa');

INSERT INTO tovi_vcrm_cliente_telefone_conf (tovi_vcrm_cliente_conf_id, tovi_vcrm_param_telefone_conf_id, telefone,
  prioridade)
WITH RECURSIVE n(k) AS (SELECT 0 UNION ALL SELECT k + 1 FROM n WHERE k < 9)
SELECT 81001, 1 + k % 2, ELT(1 + k % 3, CONCAT('1196660', LPAD(k, 4, '0')), CONCAT('113333', LPAD(k, 4, '0')),
                              CONCAT('5555', LPAD(k, 4, '0'))), k
FROM n;
INSERT INTO tovi_vcrm_cliente_telefone_conf (tovi_vcrm_cliente_conf_id, tovi_vcrm_param_telefone_conf_id, telefone,
  prioridade)
VALUES (81002, 2, '1132104000', 1);

INSERT INTO tovi_vcrm_cliente_email_conf (tovi_vcrm_cliente_conf_id, tovi_vcrm_param_eletronico_conf_id, email,
  prioridade)
WITH RECURSIVE n(k) AS (SELECT 0 UNION ALL SELECT k + 1 FROM n WHERE k < 9)
SELECT 81001, 3 + k % 2, CONCAT('helena', k, '@example.com'), k FROM n;
INSERT INTO tovi_vcrm_cliente_email_conf (tovi_vcrm_cliente_conf_id, tovi_vcrm_param_eletronico_conf_id, email,
  prioridade)
VALUES (81001, 0, 'https://helena.example.com', 1), (81001, 1, 'facebook.com/helena', 2),
       (81001, 2, 'linkedin.com/in/helena', 3),
       -- The company has web addresses and no e-mail row.
       (81002, 0, 'https://horizonte.example.com', 1), (81002, 2, 'linkedin.com/company/horizonte', 2);

INSERT INTO tovi_vcrm_cliente_endereco_conf (tovi_vcrm_cliente_conf_id, tovi_vcrm_param_endereco_conf_id, logradouro,
  numero, complemento, bairro, cidade, estado, pais, cep, prioridade)
WITH RECURSIVE n(k) AS (SELECT 0 UNION ALL SELECT k + 1 FROM n WHERE k < 4)
SELECT 81001, 1 + k % 2, CONCAT('Rua ', ELT(1 + k, 'Aurora', 'do Sol', 'das Palmeiras', 'Nova', 'Antiga')), 10 + k,
       IF(k = 0, 'Casa 2', NULL), 'Boa Viagem', 'Recife', 'PE', 'Brasil', CONCAT('5102', k, '000'), k
FROM n;

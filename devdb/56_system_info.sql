-- The system-information lists: the company's virtual extensions, one of
-- every service type the list knows, one of a type it does not know, one
-- inactive and one of another company. The transfer targets' three rows
-- (types the list does not know) belong to the company too.
ALTER TABLE tovi_pabx_serv_ramal_conferencia_numeros_conf
  ADD COLUMN IF NOT EXISTS tovi_call_empresa_conf_id INT NULL;
UPDATE tovi_pabx_serv_ramal_conferencia_numeros_conf SET tovi_call_empresa_conf_id = 1 WHERE id IN (1, 2, 3);

DELETE FROM tovi_pabx_serv_ramal_conferencia_numeros_conf WHERE id BETWEEN 5600 AND 5699;
INSERT INTO tovi_pabx_serv_ramal_conferencia_numeros_conf (id, active, descricao, servico, tovi_call_empresa_conf_id)
VALUES (5600, 'Y', 'Alta demanda de fim de mês', 'ALTADEMANDA', 1),
       (5601, 'Y', 'Aviso de manutenção', 'PLAYBACK', 1),
       (5602, 'Y', 'Fila Suporte Técnico', 'QUEUE', 1),
       (5603, 'Y', 'Fila Vendas', 'queue', 1),
       (5604, 'Y', 'Recepção', 'RMLSIP', 1),
       (5605, 'Y', 'Ramal da Diretoria', 'RMLVIR', 1),
       (5606, 'Y', 'Caixa postal geral', 'VOICEMAIL', 1),
       (5607, 'Y', 'URA de boas-vindas', 'URABAS', 1),
       (5608, 'Y', 'URA de autoatendimento', 'URAINT', 1),
       (5609, 'Y', 'Plantão externo', 'EXTERNO', 1),
       (5610, 'Y', 'Pesquisa customizada', 'CUSTONS', 1),
       (5611, 'Y', 'Serviço legado', 'FAX', 1),
       (5612, 'N', 'Fila desativada', 'QUEUE', 1),
       (5613, 'Y', 'Fila de outra empresa', 'QUEUE', 2);

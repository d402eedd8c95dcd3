-- The working-day agent records its calls by hand, so the calls test can
-- start a recording from the telephony tab.
UPDATE tovi_work_colaborador_conf SET gravador_voz_act = 'Y', gravador_voz_agente_auto_act = 'N' WHERE id = 4901;

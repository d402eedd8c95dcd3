-- The demo team may hand leads to one another from the lead view: its agents
-- take leads from the team (tovi_work_equipe_has_equipe.vcrm_leads).
UPDATE tovi_work_equipe_parametros_conf SET painel_agente_xfer_vcrm_lead_act = 'Y' WHERE tovi_work_equipe_conf_id = 1;

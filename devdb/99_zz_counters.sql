-- Loaded last: the counters of the tables where the demo rows and the tests
-- write ids of their own start above every such id, so that a row the
-- program inserts never takes one a test inserts later (the demo rows put a
-- counter inside their own range, and copies kept between runs go on
-- counting from there). A new fixed id above a floor here raises the floor.

ALTER TABLE tovi_core_contatos_ctrl AUTO_INCREMENT = 1000000;
ALTER TABLE tovi_core_contatos_hist AUTO_INCREMENT = 1000000;
ALTER TABLE tovi_core_contatos_chat_ctrl AUTO_INCREMENT = 88001000;
ALTER TABLE tovi_core_contatos_chat_hist AUTO_INCREMENT = 88001000;
ALTER TABLE tovi_core_contatos_chat_msg AUTO_INCREMENT = 88001000;
ALTER TABLE tovi_core_contatos_msg_ctrl AUTO_INCREMENT = 1000000;
ALTER TABLE tovi_core_contatos_msg_hist AUTO_INCREMENT = 1000000;
ALTER TABLE tovi_core_contatos_msg_files AUTO_INCREMENT = 100000;
ALTER TABLE tovi_form_hist AUTO_INCREMENT = 100000;
ALTER TABLE tovi_disc_mailing_new_list AUTO_INCREMENT = 1000000;
ALTER TABLE tovi_disc_campanha_conf AUTO_INCREMENT = 10000;
ALTER TABLE tovi_rept_pabx_serv_fila_universal_ringnoanswer_hist AUTO_INCREMENT = 10000;
ALTER TABLE tovi_rept_work_colaborador_login_consolidado_hist AUTO_INCREMENT = 10000;
ALTER TABLE tovi_rept_work_colaborador_pausa_consolidado_hist AUTO_INCREMENT = 10000;
ALTER TABLE tovi_pabx_serv_ramal_conferencia_numeros_conf AUTO_INCREMENT = 10000;
ALTER TABLE tovi_kytagent_integrador_conf AUTO_INCREMENT = 10000;
ALTER TABLE tovi_kytagent_grupo_integrador_has_integrador AUTO_INCREMENT = 10000;
ALTER TABLE tovi_work_colaborador_conf AUTO_INCREMENT = 100000;
ALTER TABLE tovi_work_equipe_has_fila AUTO_INCREMENT = 10000;
ALTER TABLE tovi_work_equipe_has_pausa AUTO_INCREMENT = 100000;
ALTER TABLE tovi_vcrm_ctrl AUTO_INCREMENT = 100000;
ALTER TABLE tovi_vcrm_cliente_conf AUTO_INCREMENT = 1000000;
ALTER TABLE tovi_vcrm_cliente_has_cliente AUTO_INCREMENT = 100000;
ALTER TABLE tovi_vcrm_cliente_contato_hist AUTO_INCREMENT = 100000;
ALTER TABLE tovi_vcrm_cliente_endereco_conf AUTO_INCREMENT = 1000000;
ALTER TABLE tovi_vcrm_cliente_compromisso_conf AUTO_INCREMENT = 1000000;
ALTER TABLE tovi_vcrm_sales_pedido_ctrl AUTO_INCREMENT = 1000000;
ALTER TABLE tovi_vcrm_ticket_ctrl AUTO_INCREMENT = 100000;
ALTER TABLE tovi_vcrm_ticket_status_conf AUTO_INCREMENT = 100000;

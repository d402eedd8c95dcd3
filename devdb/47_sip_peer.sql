-- The demo agents register with the development platform's PBX, a sipp
-- registrar that tools/dev-platform runs on 127.0.0.1:55060 (it rewrites the
-- port when KYT_SIP_PORT names another). Master and slave are the same peer.
UPDATE tovi_sist_servidor_sip_conf SET ipaddress = '127.0.0.1:55060', remoteaddress = '127.0.0.1:55060' WHERE id = 1;

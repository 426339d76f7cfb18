-- wrk script: POST the log-in address with one account's credentials.
local email = os.getenv("BK_LOGIN_EMAIL")
local password = os.getenv("BK_LOGIN_PASSWORD")
wrk.method = "POST"
wrk.headers["Content-Type"] = "application/json"
wrk.body = '{"requestData":{"email":"' .. email .. '","password":"' .. password .. '","phone":""},' ..
           '"request_data":"","sign":"","timestamp":0}'
rate_name = "rps"
dofile(os.getenv("BK_LOAD_DIR") .. "/replies.lua")
